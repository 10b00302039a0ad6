#pragma once
// Base of the cloud analytics stand-ins: each check runs on a worker thread of its own
// and answers there. Each derived type joins the workers in its own destructor, before
// the check it overrides is gone.
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/platform/CloudAnalytics.h"

namespace hf {

class ThreadedCloudAnalytics : public CloudAnalytics {
public:
    void CheckAndFixDependencies(CheckDone done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { _collecting = enabled; }
    bool AnalyticsCollectionEnabled() const override { return _collecting; }

    // Waits until every check started so far has answered.
    void JoinWorkers();

protected:
    // The check itself, on the worker thread.
    virtual DependencyStatus Check() = 0;

private:
    std::mutex _workersMutex;
    std::vector<std::thread> _workers;
    std::atomic<bool> _collecting{false};
};

} // namespace hf
