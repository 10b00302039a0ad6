/*
 * Sends each message through Write, which filters by level and then picks the sink or stderr,
 * using one state shared by the whole program.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace hf {
namespace {

struct LogState {
    bool enabled = true;
    Log::Sink sink;
};

// Built on first use, so logging also works from constructors of other globals.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "";
}

} // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::Enabled() { return State().enabled; }
void Log::SetSink(Sink sink) { State().sink = std::move(sink); }

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    if (!state.enabled && level != LogLevel::Error) return;
    if (state.sink) {
        state.sink(level, message);
        return;
    }
    // A string_view need not end in a zero byte, so the length is passed along.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

} // namespace hf
