/*
 * Passes each collection change to ThreadedCloudAnalytics first, then logs it; the base class must
 * still receive it.
 */
#include "engine/platform/LocalCloudAnalytics.h"

#include "engine/core/Log.h"

namespace hf {

void LocalCloudAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    ThreadedCloudAnalytics::SetAnalyticsCollectionEnabled(enabled);
    Log::Info(enabled ? "cloud analytics: collection on" : "cloud analytics: collection off");
}

} // namespace hf
