/*
 * Installs a handler that only stores the signal number, and restores the previous handlers on
 * destruction.
 */
#include "app/StopSignals.h"

namespace hf::app {
namespace {

constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP};

} // namespace

StopSignals::StopSignals() {
    // The flag is static, so a signal noted during an earlier instance must be cleared.
    _received = 0;
    struct sigaction action {};
    action.sa_handler = &StopSignals::Note;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < 3; ++i) sigaction(Signals[i], &action, &_previous[i]);
}

StopSignals::~StopSignals() {
    for (int i = 0; i < 3; ++i) sigaction(Signals[i], &_previous[i], nullptr);
}

void StopSignals::Note(int signal) { _received = signal; }

} // namespace hf::app
