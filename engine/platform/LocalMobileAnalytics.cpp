#include "engine/platform/LocalMobileAnalytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace hf {

LocalMobileAnalytics::LocalMobileAnalytics(std::filesystem::path dataDirectory)
    : _file(std::move(dataDirectory) / FileName) {}

LocalMobileAnalytics::~LocalMobileAnalytics() { SendEventsBuffer(); }

void LocalMobileAnalytics::ReportEvent(const std::string& name, const AnalyticsParameters& parameters) {
    nlohmann::ordered_json line;
    line["event"] = name;
    line["parameters"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) line["parameters"][key] = value;
    // Invalid UTF-8 is replaced rather than thrown: an event is never lost to its text.
    _pending += line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    _pending += '\n';
}

void LocalMobileAnalytics::SendEventsBuffer() {
    if (_pending.empty()) return;
    const int fd = ::open(_file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("analytics: cannot open " + _file.string() + ": " + std::strerror(errno) + "; events kept for the next send");
        return;
    }
    // One write of whole lines: O_APPEND puts it at the end in one piece.
    const ssize_t written = ::write(fd, _pending.data(), _pending.size());
    const int error = errno;
    ::close(fd);
    if (written == static_cast<ssize_t>(_pending.size())) {
        _pending.clear();
        return;
    }
    if (written > 0) {
        // A short write (disk full): drop it again so the file ends on a whole line.
        std::error_code ignored;
        std::filesystem::resize_file(_file, std::filesystem::file_size(_file, ignored) - static_cast<std::uintmax_t>(written), ignored);
    }
    Log::Error("analytics: cannot write " + _file.string() + ": " + (written < 0 ? std::strerror(error) : "short write") +
               "; events kept for the next send");
}

} // namespace hf
