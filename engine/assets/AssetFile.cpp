#include "engine/assets/AssetFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/assets/ContentError.h"

namespace hf {
namespace {

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    ~Descriptor() {
        if (_descriptor >= 0) ::close(_descriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

[[noreturn]] void Refuse(const std::string& path, const std::string& why) { throw ContentError(path + ": " + why); }

std::string Bytes(std::size_t count) { return std::to_string(count) + " bytes"; }

// Opened without waiting on a FIFO; only a regular file of a sane size is read at all,
// and only up to the cap, in case it grows while being read.
std::string Read(const std::filesystem::path& file, const std::string& path, std::size_t maxBytes, int flags) {
    const Descriptor descriptor(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | flags));
    if (descriptor.Get() < 0) {
        if (errno == ELOOP) Refuse(path, "it is a symbolic link; content files are read only as themselves");
        Refuse(path, std::string("cannot be read: ") + std::strerror(errno));
    }
    struct stat status {};
    if (::fstat(descriptor.Get(), &status) != 0) Refuse(path, std::string("cannot be read: ") + std::strerror(errno));
    if (S_ISDIR(status.st_mode)) Refuse(path, "it is a folder, not a file");
    if (!S_ISREG(status.st_mode)) Refuse(path, "it is not a regular file");
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes)
        Refuse(path, Bytes(static_cast<std::size_t>(status.st_size)) + ", more than a file of its kind may hold (" +
                         Bytes(maxBytes) + ")");
    // Sized by what the file says it holds, grown should it hold more by now.
    std::string text(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t length = 0;
    while (length <= maxBytes) {
        if (length == text.size()) text.resize(std::min(text.size() * 2, maxBytes + 1));
        const ssize_t count = ::read(descriptor.Get(), text.data() + length, text.size() - length);
        if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (count < 0) Refuse(path, std::string("cannot be read: ") + std::strerror(errno));
        if (count == 0) break;
        length += static_cast<std::size_t>(count);
    }
    if (length > maxBytes) Refuse(path, "it holds more than a file of its kind may hold (" + Bytes(maxBytes) + ")");
    text.resize(length);
    return text;
}

} // namespace

std::string AssetFile::ReadContent(const std::filesystem::path& file, const std::string& path, std::size_t maxBytes) {
    return Read(file, path, maxBytes, O_NOFOLLOW);
}

std::string AssetFile::ReadNamed(const std::filesystem::path& file, const std::string& path, std::size_t maxBytes) {
    return Read(file, path, maxBytes, 0);
}

} // namespace hf
