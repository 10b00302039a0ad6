#include "engine/platform/FilePreferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace hf {
namespace {

constexpr const char* FileName = "prefs.json";

std::string Timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// A name in the data folder that no earlier damaged file holds.
std::filesystem::path FreeDamagedPath(const std::filesystem::path& file) {
    const std::string stem = file.string() + ".damaged-" + Timestamp();
    std::filesystem::path candidate = stem;
    for (int n = 2; std::filesystem::exists(candidate); ++n) candidate = stem + "-" + std::to_string(n);
    return candidate;
}

bool WriteAll(int descriptor, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = ::write(descriptor, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        written += static_cast<std::size_t>(count);
    }
    return true;
}

// Temporary file, flushed to the disk, then renamed over the target: all or nothing.
std::string WriteAtomically(const std::filesystem::path& file, const std::string& text) {
    const std::filesystem::path temporary = file.string() + ".tmp";
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return std::string("cannot create ") + temporary.string() + ": " + std::strerror(errno);
    const bool written = WriteAll(descriptor, text) && ::fsync(descriptor) == 0;
    const int savedErrno = errno;
    ::close(descriptor);
    if (!written) {
        std::filesystem::remove(temporary);
        return std::string("cannot write ") + temporary.string() + ": " + std::strerror(savedErrno);
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const std::string reason = std::string("cannot rename ") + temporary.string() + ": " + std::strerror(errno);
        std::filesystem::remove(temporary);
        return reason;
    }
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

} // namespace

FilePreferences::FilePreferences(std::filesystem::path dataDirectory)
    : _directory(std::move(dataDirectory)), _file(_directory / FileName) {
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

void FilePreferences::Read() {
    std::error_code error;
    if (!std::filesystem::exists(_file, error)) return;
    std::ifstream in(_file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        MoveAside("it cannot be read");
        return;
    }
    const nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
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

void FilePreferences::MoveAside(const std::string& reason) {
    const std::filesystem::path aside = FreeDamagedPath(_file);
    std::error_code error;
    std::filesystem::rename(_file, aside, error);
    if (error) {
        _keepDamagedInPlace = true;
        Log::Error("preferences file " + _file.string() + " is damaged (" + reason + ") and cannot be moved aside: " +
                   error.message() + "; preferences stay in memory and the file is left untouched");
        return;
    }
    Log::Error("preferences file " + _file.string() + " is damaged (" + reason + "); kept as " + aside.string() +
               ", starting with empty preferences");
}

void FilePreferences::Write() {
    if (_keepDamagedInPlace) {
        _unwritten = true;
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(_directory, error);
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : _values) document[key] = value;
    const std::string failure = WriteAtomically(_file, document.dump());
    _unwritten = !failure.empty();
    if (_unwritten) Log::Error("preferences not saved: " + failure);
}

} // namespace hf
