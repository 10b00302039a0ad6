#pragma once
// How the files of the data folder (prefs.json, analytics.jsonl, copies kept aside)
// are opened: never through a symbolic link, never waiting on a FIFO, and only when
// what stands at the name is a regular file. Whatever else stands there is moved aside
// as <name>.damaged-<time>, never over an earlier one, and never followed.
#include <filesystem>
#include <string>

namespace hf {

class DataFile {
public:
    // The open descriptor of the regular file at `file` (flags as for open(2); O_NOFOLLOW,
    // O_NONBLOCK and O_CLOEXEC are added), or -1: with `problem` empty when nothing is
    // there, else what stands there instead or why it cannot be opened.
    static int Open(const std::filesystem::path& file, int flags, std::string& problem);
    // Creates `file` afresh (never through a link or over anything) for writing, or -1
    // with `problem` saying why (errno is kept).
    static int Create(const std::filesystem::path& file, std::string& problem);
    // A name beside `file` that nothing holds yet: <file><tag>-<UTC time>[-n].
    static std::filesystem::path FreeName(const std::filesystem::path& file, const std::string& tag);
    // Renames the entry itself (a link, a FIFO, a folder) to a free .damaged- name; where
    // it went, or "" when it could not be moved (`problem` then says why).
    static std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& problem);
    // All of `text` to the descriptor, retried on interruption.
    static bool WriteAll(int descriptor, const std::string& text);
};

} // namespace hf
