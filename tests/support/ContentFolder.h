/*
 * Makes an empty directory under the system's temporary path, fills it on request, and deletes it
 * with everything in it on destruction.
 */
#pragma once
// A content folder of its own for one test, removed afterwards.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "support/ShippedContentRoot.h"

namespace hf::test {

class ContentFolder {
public:
    ContentFolder() {
        // The process id keeps parallel test processes apart and the counter keeps folders within
        // one process apart: process 4120 gets names ending in -4120-0, then -4120-1.
        static std::atomic<int> counter{0};
        _root = std::filesystem::temp_directory_path() /
                ("hiltfall-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Clears what an earlier process with the same id may have left behind.
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root);
    }
    ~ContentFolder() { std::filesystem::remove_all(_root); }
    // Two copies would share one directory, and the first destroyed would delete it for both.
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    void Write(const std::string& path, std::string_view text) const {
        const std::filesystem::path file = _root / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // A file of the shipped content, copied to the same path here.
    void CopyShipped(const std::string& path) const {
        const std::filesystem::path file = _root / path;
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::copy_file(ShippedContentRoot() / path, file, std::filesystem::copy_options::overwrite_existing);
    }
    const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path _root;
};

} // namespace hf::test
