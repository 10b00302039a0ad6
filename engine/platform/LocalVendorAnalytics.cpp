/*
 * Swaps the queue out before running it, so callbacks can call Initialize again.
 */
#include "engine/platform/LocalVendorAnalytics.h"

namespace hf {

void LocalVendorAnalytics::Complete() {
    std::vector<std::function<void(bool)>> due;
    due.swap(_pending);
    for (const auto& done : due) done(initializationSucceeds);
}

} // namespace hf
