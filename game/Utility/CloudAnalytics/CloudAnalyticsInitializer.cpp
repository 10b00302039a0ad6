/*
 * Asks the cloud analytics SDK to check its dependencies and switches collection on if they are
 * available. The answer passes from the worker's callback through the platform's main-thread queue
 * to OnDependenciesChecked.
 */
#include "game/Utility/CloudAnalytics/CloudAnalyticsInitializer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace hf::game {

// The platform outlives the SDK's worker threads, so the worker may hand over through it.
void CloudAnalyticsInitializer::Start() {
    Platform& platform = GetWorld().GetSystem<Platform>();
    // Captures the platform and not this component, so the component may be destroyed before the
    // answer comes; the static handler fits that.
    platform.GetCloudAnalytics().CheckAndFixDependencies([&platform](DependencyStatus status) {
        // The status is copied, since the worker's callback may have returned before the main
        // thread runs this.
        platform.RunOnMainThread([&platform, status] { OnDependenciesChecked(platform, status); });
    });
}

void CloudAnalyticsInitializer::OnDependenciesChecked(Platform& platform, DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        Log::Warning("cloud analytics: dependencies " + std::string(DependencyStatusName(status)) +
                     "; data collection stays off");
        return;
    }
    platform.GetCloudAnalytics().SetAnalyticsCollectionEnabled(true);
}

} // namespace hf::game
