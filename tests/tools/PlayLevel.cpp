// Plays levels headless with the LevelBot and saves what it did as replays:
//   build/release/tests/play_level [--seed 1] [--out content/replays] [LEVEL...]
// Each level N is played from a fresh record positioned there, its pointer events are
// written to <out>/levelNN.txt, and the file is replayed once more to check that it
// wins by itself. Without levels, every level of the level list. Exit 1 if any fails.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/RegisterTypes.h"
#include "support/LevelRun.h"
#include "support/TempDirectory.h"

int main(int argc, char** argv) {
    hf::app::RegisterAllTypes();
    unsigned seed = 1;
    std::filesystem::path out;
    std::vector<int> levels;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--seed" && i + 1 < argc) seed = static_cast<unsigned>(std::stoul(argv[++i]));
        else if (argument == "--out" && i + 1 < argc) out = argv[++i];
        else levels.push_back(std::stoi(argument));
    }
    if (levels.empty())
        for (int level = 1; level <= hf::test::ShippedLevelCount(); ++level) levels.push_back(level);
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
