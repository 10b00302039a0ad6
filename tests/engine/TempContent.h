/*
 * Creates its own directory under the system's temporary path, writes files into it on request and
 * removes the whole tree when destroyed.
 */
#pragma once
// A throw-away content folder for loading assets through Assets in tests.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace hf::test {

class TempContent {
public:
    TempContent() {
        // The counter keeps instances within one process apart, and the process id keeps test
        // programs running side by side apart.
        static std::atomic<int> counter{0};
        _root = std::filesystem::temp_directory_path() /
                ("hiltfall-content-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(_root);
    }
    ~TempContent() { std::filesystem::remove_all(_root); }
    // A copy would share the path, and the first of the two destroyed would delete the other's
    // files.
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    const std::filesystem::path& Root() const { return _root; }

    void Write(const std::string& path, const std::string& text) const {
        const auto file = _root / path;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete when
        // Write returns.
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path _root;
};

} // namespace hf::test
