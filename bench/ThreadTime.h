#pragma once
// Processor time of the calling thread, so that a benchmark on a shared machine counts
// its own work and not the waits for a core.
#include <time.h>

namespace hf::bench {

inline double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec * 1e-6;
}

} // namespace hf::bench
