#pragma once
// What the command line asked for, resolved: the struct the front ends and the
// platform services are handed.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/platform/NetworkReachability.h"

namespace hf::app {

struct AppOptions {
    static constexpr int HeadlessFrames = 600;
    static constexpr int ScreenshotFrames = 60;

    bool help = false;  // print the usage and quit
    bool headless = false;
    bool check = false;                  // check the content and quit
    std::optional<int> frames;           // frames of 1/60 s a headless or screenshot run plays
    std::optional<std::uint32_t> seed;   // none: a fresh seed each run
    std::filesystem::path dataDir;       // saved data; created before the world starts
    std::filesystem::path contentDir;    // empty: Assets::DefaultRoot(), the installed content or the source tree's
    std::filesystem::path inputScript;   // empty: no scripted pointer events
    std::filesystem::path screenshot;    // empty: play in the window instead
    std::filesystem::path recordFile;    // empty: the window's pointer events are not recorded
    std::optional<int> startLevel;       // 1-based: a fresh record positioned at that level
    NetworkReachability network = NetworkReachability::ReachableViaLocalAreaNetwork;

    int FrameCount() const { return frames.value_or(screenshot.empty() ? HeadlessFrames : ScreenshotFrames); }
};

} // namespace hf::app
