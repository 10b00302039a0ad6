#pragma once
// Collects log lines for the lifetime of a test and restores the default sink.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace hf::test {

class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture() {
        Log::SetEnabled(true);
        Log::SetSink([this](LogLevel level, std::string_view text) { _lines.push_back({level, std::string(text)}); });
    }
    ~LogCapture() { Log::SetSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return _lines; }
    void Clear() { _lines.clear(); }

    // Lines of that level containing the fragment.
    int Count(LogLevel level, const std::string& fragment = "") const {
        return static_cast<int>(std::count_if(_lines.begin(), _lines.end(), [&](const Line& line) {
            return line.level == level && line.text.find(fragment) != std::string::npos;
        }));
    }

private:
    std::vector<Line> _lines;
};

} // namespace hf::test
