#include "engine/platform/LocalMobileAnalytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/DataFile.h"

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
    const int fd = Open();
    if (fd < 0) return;
    // One write of whole lines: O_APPEND puts it at the end in one piece.
    const ssize_t written = ::write(fd, _pending.data(), _pending.size());
    const int error = errno;
    if (written == static_cast<ssize_t>(_pending.size())) {
        ::close(fd);
        _pending.clear();
        return;
    }
    // A short write (disk full): drop it again so the file ends on a whole line.
    struct stat status {};
    if (written > 0 && ::fstat(fd, &status) == 0) (void)::ftruncate(fd, status.st_size - written);
    ::close(fd);
    Log::Error("analytics: cannot write " + _file.string() + ": " + (written < 0 ? std::strerror(error) : "short write") +
               "; events kept for the next send");
}

// The file is opened as the preferences are: whatever stands at its name that is not a
// regular file (a link, a FIFO, a folder) is moved aside and reported, never written
// through or waited on, and a new file takes its place.
int LocalMobileAnalytics::Open() {
    std::string problem;
    int fd = DataFile::Open(_file, O_WRONLY | O_APPEND, problem);
    if (fd >= 0) return fd;
    if (!problem.empty()) {
        std::string failure;
        const std::filesystem::path aside = DataFile::MoveAside(_file, failure);
        if (aside.empty()) {
            Log::Error("analytics: " + _file.string() + " cannot be written (" + problem + ") nor moved aside (" + failure +
                       "); events kept for the next send");
            return -1;
        }
        Log::Error("analytics: " + _file.string() + " is damaged (" + problem + "); kept as " + aside.string());
    }
    fd = DataFile::Create(_file, problem);
    // Another copy of the game may have made it in the meantime: append to that one.
    if (fd < 0 && errno == EEXIST) fd = DataFile::Open(_file, O_WRONLY | O_APPEND, problem);
    if (fd < 0) Log::Error("analytics: cannot open " + _file.string() + ": " + problem + "; events kept for the next send");
    return fd;
}

} // namespace hf
