#pragma once
// The cloud analytics SDK on this machine: it needs nothing, so the check always finds
// its dependencies available; collection changes are logged and nothing is sent.
#include "engine/platform/ThreadedCloudAnalytics.h"

namespace hf {

class LocalCloudAnalytics : public ThreadedCloudAnalytics {
public:
    ~LocalCloudAnalytics() override { JoinWorkers(); }

    void SetAnalyticsCollectionEnabled(bool enabled) override;

protected:
    DependencyStatus Check() override { return DependencyStatus::Available; }
};

} // namespace hf
