#pragma once
// While alive, SIGTERM, SIGINT and SIGHUP no longer end the process at once: they are
// noted, and the run loop that asks ends through the game's normal quit path (focus
// loss, quit, save). The earlier handlers come back when it goes. One at a time.
#include <csignal>

namespace hf::app {

class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that asked to stop, or 0.
    int Received() const { return _received; }

private:
    static void Note(int signal);

    static inline volatile std::sig_atomic_t _received = 0;
    struct sigaction _previous[3] {};
};

} // namespace hf::app
