/*
 * Opens, creates, renames and writes files through raw POSIX calls, reporting trouble through the
 * return value and, except in WriteAll, a problem text. Open and Create hand back a descriptor the
 * caller must close, and WriteAll fills one without closing or flushing it. MoveAside gets its
 * target from FreeName, which stamps the name with the UTC time.
 */
#include "engine/platform/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

namespace hf {
namespace {

std::string Timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

std::string OpenProblem(int error) {
    switch (error) {
        case ELOOP: return "it is a symbolic link";
        case EISDIR: return "it is a folder";
        case ENXIO: return "it is not a regular file";  // a FIFO nobody reads, a socket
        default: return std::string("it cannot be opened: ") + std::strerror(error);
    }
}

} // namespace

int DataFile::Open(const std::filesystem::path& file, int flags, std::string& problem) {
    problem.clear();
    // With O_NONBLOCK a FIFO opened for reading returns at once instead of waiting for a writer;
    // the fstat check below then turns it away.
    const int descriptor = ::open(file.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        // Absence leaves problem empty, which is how a caller tells it from a real obstacle.
        if (errno != ENOENT && errno != ENOTDIR) problem = OpenProblem(errno);
        return -1;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        problem = S_ISDIR(status.st_mode) ? "it is a folder" : "it is not a regular file";
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

int DataFile::Create(const std::filesystem::path& file, std::string& problem) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // Saved at once, since building the text may change errno.
    const int error = errno;
    problem = descriptor < 0 ? std::strerror(error) : "";
    errno = error;
    return descriptor;
}

std::filesystem::path DataFile::FreeName(const std::filesystem::path& file, const std::string& tag) {
    // When the plain stem is already taken within the same second, the name gets -2, then -3.
    const std::string stem = file.string() + tag + "-" + Timestamp();
    std::filesystem::path candidate = stem;
    std::error_code error;
    // A link counts as taken too.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(candidate, error)); ++n)
        candidate = stem + "-" + std::to_string(n);
    return candidate;
}

std::filesystem::path DataFile::MoveAside(const std::filesystem::path& file, std::string& problem) {
    const std::filesystem::path aside = FreeName(file, ".damaged");
    if (::rename(file.c_str(), aside.c_str()) != 0) {
        problem = std::strerror(errno);
        return {};
    }
    problem.clear();
    return aside;
}

bool DataFile::WriteAll(int descriptor, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = ::write(descriptor, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        // A write may take only part: of 10 bytes with 4 taken, the next pass sends 6 from offset
        // 4.
        written += static_cast<std::size_t>(count);
    }
    return true;
}

} // namespace hf
