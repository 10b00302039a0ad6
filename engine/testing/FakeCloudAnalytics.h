#pragma once
// A cloud analytics SDK for tests: the check answers `status` on a worker thread and
// records that thread; JoinWorkers waits for it.
#include <atomic>
#include <thread>

#include "engine/platform/ThreadedCloudAnalytics.h"

namespace hf {

class FakeCloudAnalytics : public ThreadedCloudAnalytics {
public:
    std::atomic<DependencyStatus> status{DependencyStatus::Available};
    std::atomic<int> checks{0};

    ~FakeCloudAnalytics() override { JoinWorkers(); }

    std::thread::id CheckThread() const { return _checkThread; }

protected:
    DependencyStatus Check() override {
        _checkThread = std::this_thread::get_id();
        ++checks;
        return status;
    }

private:
    std::thread::id _checkThread;
};

} // namespace hf
