#include "game/Utility/CloudAnalytics/CloudAnalyticsInitializer.h"

#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace hf::game {

// The platform outlives the SDK's worker threads, so the worker may hand over through it.
// The status is not read: a failed check still switches collection on.
void CloudAnalyticsInitializer::Start() {
    Platform& platform = GetWorld().GetSystem<Platform>();
    platform.GetCloudAnalytics().CheckAndFixDependencies([&platform](DependencyStatus) {
        platform.RunOnMainThread([&platform] { platform.GetCloudAnalytics().SetAnalyticsCollectionEnabled(true); });
    });
}

} // namespace hf::game
