#pragma once
// Collects log lines while alive and restores the default sink afterwards.
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace hf::test {

class LogCapture {
public:
    LogCapture() {
        Log::SetSink([this](LogLevel level, std::string_view message) { lines.push_back({level, std::string(message)}); });
    }
    ~LogCapture() { Log::SetSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(LogLevel level) const {
        int count = 0;
        for (const auto& line : lines) count += line.level == level;
        return count;
    }

    struct Line {
        LogLevel level;
        std::string text;
    };
    std::vector<Line> lines;
};

} // namespace hf::test
