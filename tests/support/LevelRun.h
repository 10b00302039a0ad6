#pragma once
// One level played headless in-process from a fresh record positioned at that level,
// as `hiltfall --headless --level N --seed S [--input FILE]` would, either by a given
// input script or by the LevelBot; it stops 5 s after the door lets the hero through,
// a second after Win, or at the time limit, quits through the normal quit path, and
// reports what the data folder then holds.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/ShippedContentRoot.h"

namespace hf::test {

struct LevelRunResult {
    bool winRaised = false;          // the win screen was called up (not after the rating dialog)
    bool reportedWin = false;        // analytics.jsonl holds level_finish with result Win
    std::string finishLevelName;     // its level_name
    std::optional<int> storedLevel;  // currentLevel of the saved record (0-based)
    int frames = 0;

    // The door let the hero through, or the finish line was crossed.
    bool Won() const { return reportedWin || winRaised; }
    std::string script;              // the bot's events, when the bot played
};

struct LevelRunOptions {
    int level = 1;
    unsigned seed = 1;
    std::filesystem::path dataDir;   // must not hold a record yet
    std::filesystem::path inputScript;  // empty: the LevelBot plays
    float maxSeconds = 240;          // real seconds of play at most
    std::function<void(int frame)> afterFrame;  // looks at the game after each frame
};

LevelRunResult RunLevel(const LevelRunOptions& options);
// The number of levels in the shipped level list.
int ShippedLevelCount();
// Whether the level ends at the simple finish line rather than at a door.
bool HasSimpleFinish(int level);
// content/replays/levelNN.txt of the source tree.
std::filesystem::path ShippedReplay(int level);

} // namespace hf::test
