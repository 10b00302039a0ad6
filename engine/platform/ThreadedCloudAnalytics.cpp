/*
 * Runs each dependency check on its own thread, which hands the result straight to the callback;
 * threads stay listed until JoinWorkers takes them.
 */
#include "engine/platform/ThreadedCloudAnalytics.h"

namespace hf {

void ThreadedCloudAnalytics::CheckAndFixDependencies(CheckDone done) {
    const std::lock_guard lock(_workersMutex);
    _workers.emplace_back([this, done = std::move(done)] { done(Check()); });
}

void ThreadedCloudAnalytics::JoinWorkers() {
    std::vector<std::thread> workers;
    {
        const std::lock_guard lock(_workersMutex);
        // Joining outside the lock lets a callback start another check without deadlock.
        workers.swap(_workers);
    }
    for (std::thread& worker : workers) worker.join();
}

} // namespace hf
