#pragma once
// Diagnostic log with one global on/off switch. Errors always reach the sink;
// info and warnings only while the log is enabled.
#include <functional>
#include <string>
#include <string_view>

namespace hf {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);

    static void SetEnabled(bool enabled);
    static bool Enabled();

    // Replaces where lines go (stderr by default); an empty sink restores stderr.
    static void SetSink(Sink sink);

private:
    static void Write(LogLevel level, std::string_view message);
};

} // namespace hf
