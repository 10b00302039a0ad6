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
#include "game/Props/FloatingKey.h"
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
// no key on the way (enemies, if any, are there to cut for coins), and its replay reaches
// the line hurt.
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
        int keys = 0, lowestHealth = 1000, fullHealth = 0;
        options.afterFrame = [&](int) {
            const auto manager = game::GameManager::Instance();
            const game::Player* hero = game::CharacterCreator::Current();
            if (!manager || !manager->LevelObject() || !hero) return;
            if (manager->LevelObject()->GetComponentInChildren<game::FloatingKey>(true)) keys = 1;
            fullHealth = std::max(fullHealth, hero->health);
            lowestHealth = std::min(lowestHealth, hero->health);
        };
        const LevelRunResult result = RunLevel(options);
        EXPECT_TRUE(result.winRaised);
        EXPECT_EQ(keys, 0);
        EXPECT_LT(lowestHealth, fullHealth) << "the hazards stand in the way";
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
