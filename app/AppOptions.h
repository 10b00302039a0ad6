#pragma once
// What the command line asked for, resolved: the struct the front ends and the
// platform services are handed.
#include <cstdint>
#include <filesystem>
#include <optional>

namespace hf::app {

struct AppOptions {
    bool headless = false;
    int frames = 600;                    // frames of 1/60 s a headless run plays
    std::optional<std::uint32_t> seed;   // none: a fresh seed each run
    std::filesystem::path dataDir;       // saved data; created before the world starts
    std::filesystem::path contentDir;    // empty: the content folder of the source tree
};

} // namespace hf::app
