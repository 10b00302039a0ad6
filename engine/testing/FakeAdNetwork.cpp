/*
 * Plays a rewarded video as display, optional reward, then hide, and counts the recorded load
 * requests of one ad format.
 */
#include "engine/testing/FakeAdNetwork.h"

#include <algorithm>

namespace hf {

void FakeAdNetwork::WatchRewarded(bool pays) {
    DisplayShowing();
    if (pays) RewardShowing(AdReward{"weapon", 1});
    HideShowing();
}

int FakeAdNetwork::LoadRequestCount(AdFormat format) const {
    return static_cast<int>(std::count_if(_loads.begin(), _loads.end(), [format](const Request& r) { return r.format == format; }));
}

} // namespace hf
