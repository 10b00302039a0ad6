#include "engine/platform/FilePreferences.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/DataFile.h"

namespace hf {
namespace {

constexpr const char* FileName = "prefs.json";

std::string Reason(const std::string& what, const std::filesystem::path& file, int error) {
    return what + " " + file.string() + ": " + std::strerror(error);
}

// A temporary name of this process alone: two copies of the game on one folder never
// write into each other's file. Created exclusively and never through a link, so a
// planted name is skipped rather than written through.
int CreateTemporary(const std::filesystem::path& file, std::filesystem::path& temporary, std::string& failure) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary = file.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (descriptor >= 0 || errno != EEXIST) {
            if (descriptor < 0) failure = Reason("cannot create", temporary, errno);
            return descriptor;
        }
    }
    failure = "cannot create a temporary file beside " + file.string() + ": every name tried is taken";
    return -1;
}

// A temporary file whose writer no longer runs was left by a crash mid-write: removed
// (the entry itself, should it be a link). Those of running copies are theirs.
void RemoveStaleTemporaries(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + ".tmp-";
    std::error_code error;
    for (std::filesystem::directory_iterator it(file.parent_path(), error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) ::unlink(it->path().c_str());
    }
}

// The rename must reach the disk too, or a crash may bring the old file back.
void SyncDirectory(const std::filesystem::path& directory) {
    const int descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

// Temporary file, flushed to the disk, then renamed over the target: all or nothing,
// and the last of two writers wins whole.
std::string WriteAtomically(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::path temporary;
    std::string failure;
    const int descriptor = CreateTemporary(file, temporary, failure);
    if (descriptor < 0) return failure;
    const bool written = DataFile::WriteAll(descriptor, text) && ::fsync(descriptor) == 0;
    const int savedErrno = errno;
    ::close(descriptor);
    if (!written) {
        ::unlink(temporary.c_str());
        return Reason("cannot write", temporary, savedErrno);
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        failure = Reason("cannot rename " + temporary.string() + " to", file, errno);
        ::unlink(temporary.c_str());
        return failure;
    }
    SyncDirectory(file.parent_path());
    return {};
}

// The file is JSON, which holds UTF-8 text only.
bool IsValidText(const std::string& text) {
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

// A key as part of a file name: letters, digits, '-' and '_' only.
std::string SafeName(const std::string& key) {
    std::string name;
    for (const char c : key) name += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? c : '_';
    return name;
}

} // namespace

FilePreferences::FilePreferences(std::filesystem::path dataDirectory)
    : _directory(std::move(dataDirectory)), _file(_directory / FileName) {
    RemoveStaleTemporaries(_file);
    Read();
}

bool FilePreferences::HasKey(const std::string& key) const { return _values.contains(key); }

std::string FilePreferences::GetString(const std::string& key, const std::string& fallback) const {
    auto it = _values.find(key);
    return it == _values.end() ? fallback : it->second;
}

void FilePreferences::SetString(const std::string& key, const std::string& value) {
    if (!IsValidText(key) || !IsValidText(value)) {
        Log::Error("preference '" + key + "' not stored: keys and values must be UTF-8 text");
        return;
    }
    _values[key] = value;
    Write();
}

void FilePreferences::DeleteKey(const std::string& key) {
    if (_values.erase(key) > 0) Write();
}

void FilePreferences::DeleteAll() {
    _values.clear();
    Write();
}

void FilePreferences::Flush() {
    if (_unwritten) Write();
}

// Opened without following a link and without waiting on a FIFO; only a regular file
// of a sane size is read at all, so nothing planted in the folder can hang the start,
// exhaust memory or be read in place of the store.
void FilePreferences::Read() {
    std::string problem;
    const int descriptor = DataFile::Open(_file, O_RDONLY, problem);
    if (descriptor < 0) {
        if (!problem.empty()) MoveAside(problem);  // else no store yet (or no folder yet)
        return;
    }
    std::string text;
    problem = ReadRegularFile(descriptor, text);
    ::close(descriptor);
    if (!problem.empty()) {
        MoveAside(problem);
        return;
    }
    Parse(text);
}

std::string FilePreferences::ReadRegularFile(int descriptor, std::string& text) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) return std::string("it cannot be read: ") + std::strerror(errno);
    if (static_cast<std::uintmax_t>(status.st_size) > MaxBytes)
        return "it holds " + std::to_string(status.st_size) + " bytes, more than " + std::to_string(MaxBytes);
    // Read to the limit only, in case it grows while being read.
    text.resize(MaxBytes + 1);
    std::size_t length = 0;
    while (length < text.size()) {
        const ssize_t count = ::read(descriptor, text.data() + length, text.size() - length);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return std::string("it cannot be read: ") + std::strerror(errno);
        if (count == 0) break;
        length += static_cast<std::size_t>(count);
    }
    if (length > MaxBytes) return "it holds more than " + std::to_string(MaxBytes) + " bytes";
    text.resize(length);
    return {};
}

void FilePreferences::Parse(const std::string& text) {
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        MoveAside("it is not a JSON object");
        return;
    }
    for (const auto& [key, value] : document.items()) {
        if (!value.is_string()) {
            _values.clear();
            MoveAside("the value of '" + key + "' is not text");
            return;
        }
        _values[key] = value.get<std::string>();
    }
}

// Renames the entry itself (a link, a FIFO, a folder), never what it points at.
void FilePreferences::MoveAside(const std::string& reason) {
    std::string failure;
    const std::filesystem::path aside = DataFile::MoveAside(_file, failure);
    if (aside.empty()) {
        _keepDamagedInPlace = true;
        Log::Error("preferences file " + _file.string() + " is damaged (" + reason + ") and cannot be moved aside: " +
                   failure + "; preferences stay in memory and the file is left untouched");
        return;
    }
    Log::Error("preferences file " + _file.string() + " is damaged (" + reason + "); kept as " + aside.string() +
               ", starting with empty preferences");
}

// Its own file, written once and never again: it counts against no store's size.
std::string FilePreferences::KeepAside(const std::string& key, const std::string& value) {
    std::error_code error;
    std::filesystem::create_directories(_directory, error);
    const std::filesystem::path copy = DataFile::FreeName(_file, std::string(".").append(SafeName(key)).append(".damaged"));
    std::string problem;
    const int descriptor = DataFile::Create(copy, problem);
    if (descriptor < 0) return "nowhere (cannot create " + copy.string() + ": " + problem + ")";
    const bool written = DataFile::WriteAll(descriptor, value) && ::fsync(descriptor) == 0;
    ::close(descriptor);
    if (!written) return "nowhere (cannot write " + copy.string() + ")";
    return copy.string();
}

void FilePreferences::Write() {
    _unwritten = true;
    if (_keepDamagedInPlace) return;
    std::error_code error;
    std::filesystem::create_directories(_directory, error);
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : _values) document[key] = value;
    const std::string text = document.dump();
    const std::string failure = text.size() > MaxBytes
                                    ? "the store would hold " + std::to_string(text.size()) + " bytes, more than " +
                                          std::to_string(MaxBytes)
                                    : WriteAtomically(_file, text);
    _unwritten = !failure.empty();
    if (_unwritten) Log::Error("preferences not saved: " + failure);
}

} // namespace hf
