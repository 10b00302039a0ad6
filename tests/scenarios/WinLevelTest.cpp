// Levels won headless through the pointer alone, as a player would: the bot flies
// the blade into every enemy, takes the key with the hero's body and flies him through
// the door; the shipped replays do the same from a record positioned at their level.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "app/GameSession.h"
#include "game/Creators/CharacterCreator.h"
#include "game/Managers/GameManager.h"
#include "game/Player/Player.h"
#include "game/Finish.h"
#include "game/Props/FloatingKey.h"
#include "game/Props/Saw.h"
#include "game/Props/Spikes.h"
#include "engine/assets/ContentError.h"
#include "support/LevelRun.h"
#include "support/TempDirectory.h"

namespace hf::test {
namespace {

TEST(WinLevelTest, TheFirstLevelIsWonByPointerEventsAloneAndTheWinIsReportedAndStored) {
    TempDirectory data;
    LevelRunOptions options;
    options.dataDir = data.Path();
    const LevelRunResult result = RunLevel(options);
    EXPECT_TRUE(result.winRaised);
    EXPECT_TRUE(result.reportedWin) << "level_finish with result Win in analytics.jsonl";
    EXPECT_EQ(result.finishLevelName, "level_1");
    EXPECT_EQ(result.storedLevel, 1) << "the saved record moved on to the second level";
}

// One case per level of the shipped list: a level without a winning replay fails.
class ShippedReplayTest : public ::testing::TestWithParam<int> {};

TEST_P(ShippedReplayTest, WinsItsLevelFromARecordPositionedThere) {
    const int level = GetParam();
    const auto replay = ShippedReplay(level);
    ASSERT_TRUE(std::filesystem::exists(replay)) << replay << " is missing: run scripts/make-replays.sh";
    TempDirectory data;
    LevelRunOptions options;
    options.level = level;
    options.dataDir = data.Path();
    options.inputScript = replay;
    const LevelRunResult result = RunLevel(options);
    if (HasSimpleFinish(level)) {
        // The finish line reports nothing, but moves the record on as the door does.
        EXPECT_TRUE(result.winRaised);
        EXPECT_FALSE(result.reportedWin);
    } else {
        EXPECT_TRUE(result.reportedWin);
        EXPECT_EQ(result.finishLevelName, "level_" + std::to_string(level));
    }
    EXPECT_EQ(result.storedLevel, level) << "the next level comes next";
}

// Cases are named by level number: Levels/ShippedReplayTest.WinsItsLevelFromARecordPositionedThere/level8.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedReplayTest, ::testing::Range(1, ShippedLevelCount() + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "level" + std::to_string(info.param); });

// The finish line lets anyone through, so a level ending there is a run through hazards:
// no key on the way (enemies, if any, are there to cut for coins), and saws or spikes
// between the start and the line.
TEST(WinLevelTest, AFinishLineLevelIsAHazardRunWithNoKeyToTake) {
    int runs = 0;
    for (int level = 1; level <= ShippedLevelCount(); ++level) {
        if (!HasSimpleFinish(level)) continue;
        SCOPED_TRACE("level " + std::to_string(level));
        ++runs;
        TempDirectory data;
        LevelRunOptions options;
        options.level = level;
        options.dataDir = data.Path();
        options.inputScript = ShippedReplay(level);
        int keys = 0, hazardsOnTheWay = 0;
        options.afterFrame = [&](int frame) {
            const auto manager = game::GameManager::Instance();
            if (!manager || !manager->LevelObject()) return;
            Object& built = *manager->LevelObject();
            if (built.GetComponentInChildren<game::FloatingKey>(true)) keys = 1;
            const game::Finish* line = built.GetComponentInChildren<game::Finish>();
            if (frame != 1 || !line) return;
            const float finishX = line->GetTransform().Position().x;
            std::vector<game::Saw*> saws;
            std::vector<game::Spikes*> spikes;
            built.GetComponentsInChildren(saws);
            built.GetComponentsInChildren(spikes);
            std::vector<const Component*> hazards(saws.begin(), saws.end());
            hazards.insert(hazards.end(), spikes.begin(), spikes.end());
            for (const Component* hazard : hazards) {
                const float x = hazard->GetTransform().Position().x;
                hazardsOnTheWay += std::min(0.0f, finishX) < x && x < std::max(0.0f, finishX);
            }
        };
        const LevelRunResult result = RunLevel(options);
        EXPECT_TRUE(result.winRaised);
        EXPECT_EQ(keys, 0);
        EXPECT_GE(hazardsOnTheWay, 2) << "the hazards stand in the way";
    }
    EXPECT_GT(runs, 0) << "no level ends at a finish line";
}

TEST(WinLevelTest, AStartLevelNeedsAFreshRecordAndLeavesAnExistingOneAlone) {
    TempDirectory data;
    app::AppOptions options;
    options.headless = true;
    options.dataDir = data.Path();
    options.startLevel = 3;
    {
        app::GameSession session(options);
        session.Boot();
        session.Frame();
    }
    const std::string saved = [&] {
        std::ifstream in(data.Path() / "prefs.json");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    EXPECT_NE(saved.find("\\\"currentLevel\\\":2"), std::string::npos) << saved;
    app::GameSession again(options);
    EXPECT_THROW(again.Boot(), ContentError);
    std::ifstream in(data.Path() / "prefs.json");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), saved);
}

} // namespace
} // namespace hf::test
