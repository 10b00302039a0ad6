#pragma once
// An ad network driven by hand, for tests: it records every request and completes
// nothing by itself. A test answers with the Complete/Fail operations, or plays a
// whole rewarded video with WatchRewarded.
//
//   fake.CompleteInitialize();
//   fake.CompleteLoad(AdFormat::Interstitial, unit);
//   fake.DisplayShowing(); fake.HideShowing();
#include <string>
#include <vector>

#include "engine/platform/BasicAdNetwork.h"

namespace hf {

class FakeAdNetwork : public BasicAdNetwork {
public:
    struct Request {
        AdFormat format;
        std::string adUnitId;
        bool operator==(const Request&) const = default;
    };

    using BasicAdNetwork::ClickShowing;
    using BasicAdNetwork::CompleteInitialize;
    using BasicAdNetwork::CompleteLoad;
    using BasicAdNetwork::DisplayShowing;
    using BasicAdNetwork::FailLoad;
    using BasicAdNetwork::FailShowing;
    using BasicAdNetwork::HideShowing;
    using BasicAdNetwork::RewardShowing;

    // Displayed, then the reward when it pays, then hidden: a rewarded video from start to close.
    void WatchRewarded(bool pays);

    void ShowMediationDebugger() override { ++_debuggerShows; }
    int MediationDebuggerShows() const { return _debuggerShows; }

    int InitializeRequests() const { return _initializeRequests; }
    const std::vector<Request>& LoadRequests() const { return _loads; }
    const std::vector<Request>& ShowRequests() const { return _shows; }
    int LoadRequestCount(AdFormat format) const;

protected:
    void OnInitializeRequested() override { ++_initializeRequests; }
    void OnLoadRequested(AdFormat format, const std::string& adUnitId) override { _loads.push_back({format, adUnitId}); }
    void OnShowRequested(AdFormat format, const std::string& adUnitId) override { _shows.push_back({format, adUnitId}); }

private:
    int _debuggerShows = 0;
    int _initializeRequests = 0;
    std::vector<Request> _loads;
    std::vector<Request> _shows;
};

} // namespace hf
