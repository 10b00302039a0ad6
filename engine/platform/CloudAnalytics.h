#pragma once
// The cloud analytics SDK: an asynchronous check (and repair, where it can) of what it
// needs on the device, then a switch for its data collection. The check's callback
// runs on a worker thread, never on the main thread; whoever needs the main thread
// hands the result over (Platform::RunOnMainThread).
#include <functional>
#include <string_view>

namespace hf {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdateRequired,
    UnavailableOther,
};

std::string_view DependencyStatusName(DependencyStatus status);

class CloudAnalytics {
public:
    using CheckDone = std::function<void(DependencyStatus)>;

    virtual ~CloudAnalytics() = default;

    virtual void CheckAndFixDependencies(CheckDone done) = 0;
    // Thread-safe.
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual bool AnalyticsCollectionEnabled() const = 0;
};

} // namespace hf
