// Plays levels headless with the LevelBot and saves what it did as replays:
//   build/release/tests/play_level [--seed 1] [--out content/replays] [LEVEL...]
// Each level N is played from a fresh record positioned there, its pointer events are
// written to <out>/levelNN.txt, and the file is replayed once more to check that it
// wins by itself. Without levels, every level of the level list. Exit 1 if any fails.
//
//   build/release/tests/play_level --moments [--seed 1] [LEVEL...]
// plays each level's shipped replay instead and prints the frames of its key moments,
// "level N: first_hit=F key=F door=F end=F" (-1 for one that never came): the first
// damage to an enemy, the key's pick-up, the door letting the hero through, and the
// level's end screen called up (the win screen, or the booster offer or the rating
// dialog that comes before it). `hiltfall --screenshot` of the
// replay with --frames F+1 shows the game just after frame F. Exit 1 if a replay does
// not win.
//
// An unknown option, a seed that is not a whole number or a level not in the list:
// the usage line and exit 2.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "app/ParseInteger.h"
#include "app/RegisterTypes.h"
#include "game/Enemies/BaseEnemy.h"
#include "game/GameEvents.h"
#include "game/Managers/GameManager.h"
#include "support/LevelRun.h"
#include "support/TempDirectory.h"

namespace {

// Raised during the frame; the frame's end stamps them.
bool keyTaken = false;
bool doorPassed = false;
bool endShown = false;
void OnKey() { keyTaken = true; }
void OnDoor() { doorPassed = true; }
void OnEnd() { endShown = true; }

bool AnEnemyIsHurt() {
    const auto manager = hf::game::GameManager::Instance();
    if (!manager || !manager->LevelObject()) return false;
    std::vector<hf::game::BaseEnemy*> enemies;
    manager->LevelObject()->GetComponentsInChildren(enemies, true);
    for (const hf::game::BaseEnemy* enemy : enemies)
        if (enemy->isDead || enemy->Health() < enemy->StartingHealth()) return true;
    return false;
}

// The frame at which `now` first held, kept in `frame`.
void Stamp(int& frame, bool now, int current) {
    if (frame < 0 && now) frame = current;
}

bool ReportMoments(int level, unsigned seed) {
    int firstHit = -1, key = -1, door = -1, end = -1;
    keyTaken = doorPassed = endShown = false;
    hf::test::LevelRunOptions options;
    options.level = level;
    options.seed = seed;
    options.inputScript = hf::test::ShippedReplay(level);
    const hf::test::TempDirectory data;
    options.dataDir = data.Path();
    options.afterFrame = [&](int frame) {
        // The run clears the hub as it starts the game, so its handlers join after the first frame.
        if (frame == 0) {
            hf::game::GameEvents::PickedUpKey.Subscribe(&OnKey);
            hf::game::GameEvents::Deactivate.Subscribe(&OnDoor);
            hf::game::GameEvents::Win.Subscribe(&OnEnd);
            hf::game::GameEvents::PopUpOpen.Subscribe(&OnEnd);
            hf::game::GameEvents::CheckRateUs.Subscribe(&OnEnd);
        }
        Stamp(firstHit, AnEnemyIsHurt(), frame);
        Stamp(key, keyTaken, frame);
        Stamp(door, doorPassed, frame);
        Stamp(end, endShown, frame);
    };
    const hf::test::LevelRunResult replayed = hf::test::RunLevel(options);
    hf::game::GameEvents::PickedUpKey.Unsubscribe(&OnKey);
    hf::game::GameEvents::Deactivate.Unsubscribe(&OnDoor);
    hf::game::GameEvents::Win.Unsubscribe(&OnEnd);
    hf::game::GameEvents::PopUpOpen.Unsubscribe(&OnEnd);
    hf::game::GameEvents::CheckRateUs.Unsubscribe(&OnEnd);
    std::printf("level %d: first_hit=%d key=%d door=%d end=%d%s\n", level, firstHit, key, door, end,
                replayed.Won() ? "" : " (the replay does not win)");
    return replayed.Won();
}

int Usage() {
    std::fprintf(stderr, "usage: play_level [--moments] [--seed N] [--out DIR] [LEVEL...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    hf::app::RegisterAllTypes();
    unsigned seed = 1;
    std::filesystem::path out;
    std::vector<int> levels;
    bool moments = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--moments") {
            moments = true;
        } else if (argument == "--seed" && i + 1 < argc) {
            const auto number = hf::app::ParseInteger<unsigned>(argv[++i], 0, std::numeric_limits<unsigned>::max());
            if (!number) return Usage();
            seed = *number;
        } else if (argument == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else {
            const auto number = hf::app::ParseInteger(argument, 1, hf::test::ShippedLevelCount());
            if (!number) return Usage();
            levels.push_back(*number);
        }
    }
    if (levels.empty())
        for (int level = 1; level <= hf::test::ShippedLevelCount(); ++level) levels.push_back(level);
    if (moments) {
        int failures = 0;
        for (const int level : levels) failures += !ReportMoments(level, seed);
        return failures == 0 ? 0 : 1;
    }
    std::filesystem::create_directories(out.empty() ? hf::test::ShippedReplay(1).parent_path() : out);

    int failures = 0;
    for (const int level : levels) {
        hf::test::LevelRunOptions options;
        options.level = level;
        options.seed = seed;
        // A folder of this run alone, so two runs at once never share a record.
        const hf::test::TempDirectory botData;
        options.dataDir = botData.Path();
        const hf::test::LevelRunResult played = hf::test::RunLevel(options);
        auto file = out.empty() ? hf::test::ShippedReplay(level) : out / hf::test::ShippedReplay(level).filename();
        if (!played.Won()) {
            // Kept aside for a look (--input it with --screenshot), never as the replay.
            file.replace_extension(".failed.txt");
            std::ofstream(file) << played.script;
            std::printf("level %d: the bot did not win within %g s; its play is in %s\n", level, options.maxSeconds,
                        file.string().c_str());
            ++failures;
            continue;
        }
        std::ofstream(file) << "# level " << level << ", replayed by: hiltfall --headless --level " << level << " --seed "
                            << seed << " --frames " << played.frames + 60 << " --input " << file.filename().string()
                            << "\n# written by tests/tools/PlayLevel.cpp\n"
                            << played.script;
        const hf::test::TempDirectory replayData;
        options.dataDir = replayData.Path();
        options.inputScript = file;
        const hf::test::LevelRunResult replayed = hf::test::RunLevel(options);
        std::printf("level %d: won by the bot in %d frames; the replay %s (%s, stored level %d)\n", level, played.frames,
                    replayed.Won() ? "wins" : "DOES NOT WIN", replayed.reportedWin ? "level_finish Win" : "no win report",
                    replayed.storedLevel.value_or(-1));
        failures += !replayed.Won();
    }
    return failures == 0 ? 0 : 1;
}
