// Level analytics: the exact events, keys, order and texts; the level clock in game
// time; the kept level-start record; the buffer sent after each event.
#include <gtest/gtest.h>

#include "game/GameEvents.h"
#include "game/Utility/Analytics.h"
#include "support/GameStateFixture.h"
#include "engine/core/Time.h"
#include "engine/platform/LocalVendorAnalytics.h"
#include "engine/platform/MemoryMobileAnalytics.h"

namespace hf::game::test {
namespace {

// Records what Analytics sends when the level events are raised. The recorder belongs to the
// platform, and events is only a view of it, usable as long as that recorder stays installed.
class AnalyticsTest : public GameStateFixture {
protected:
    void SetUp() override {
        // The level record is static and would otherwise carry over from an earlier test, breaking
        // the check that it starts out empty.
        Analytics::ResetCurrentLevelData();
        auto recording = std::make_unique<MemoryMobileAnalytics>();
        // Taken before the move, which leaves the unique_ptr null.
        events = recording.get();
        world->GetSystem<Platform>().SetAnalytics(std::move(recording));
        CreateStore();
        analytics = &world->CreateObject("Analytics").AddComponent<Analytics>();
        // Runs the component's start, so that the tests begin with it already listening and its
        // vendor request already made.
        world->Frame(0.02f);
    }

    void RunGame(float seconds) {
        // Adding 0.5 rounds to the nearest whole number of 0.1 s frames: 12.7 s gives 127 frames,
        // where plain truncation could lose one to float error.
        for (int i = 0; i < static_cast<int>(seconds / 0.1f + 0.5f); ++i) world->Frame(0.1f);
    }
    static LevelData Record(int index, int count, LevelData::LevelResult result = LevelData::LevelResult::Undefined) {
        return LevelData(index, count, LevelData::LevelType::normal, 0, result);
    }

    MemoryMobileAnalytics* events = nullptr;
    Analytics* analytics = nullptr;
};

// The two records differ on purpose: the finish must report its own name and count (99 and 10),
// not those kept from the start (12 and 9). The level number is in neither record and comes from
// GameValues. The 12.7 s of play are cut to "12", and the odd 0.7 keeps the sum well away from a
// whole second.
TEST_F(AnalyticsTest, StartAndFinishCarryTheirKeysInOrderAndSendTheBufferAtOnce) {
    GameValues::SetCurrentLevel(4);  // 1-based: stored 3, shown 4
    GameEvents::LevelStartAnalytic.Raise(Record(12, 9));
    RunGame(12.7f);
    GameEvents::LevelFinishAnalytic.Raise(Record(99, 10, LevelData::LevelResult::Win));

    ASSERT_EQ(events->Events().size(), 2u);
    const auto& start = events->Events()[0];
    EXPECT_EQ(start.name, "level_start");
    EXPECT_EQ(start.parameters, (AnalyticsParameters{{"level_number", "4"}, {"level_name", "level_12"},
                                                     {"level_count", "9"}, {"level_random", "0"},
                                                     {"level_type", "normal"}}));
    const auto& finish = events->Events()[1];
    EXPECT_EQ(finish.name, "level_finish");
    EXPECT_EQ(finish.parameters, (AnalyticsParameters{{"level_number", "4"}, {"level_name", "level_99"},
                                                      {"level_count", "10"}, {"level_random", "0"},
                                                      {"level_type", "normal"}, {"result", "Win"}, {"time", "12"}}));
    // One send had already happened when the finish was recorded, so the start did not wait in the
    // buffer for it.
    EXPECT_EQ(finish.sendsBefore, 1);
    EXPECT_EQ(events->Sends(), 2);
    EXPECT_EQ(log.Count(LogLevel::Info, "Level Started; Level Name level_12; Level Number 4; Level Count 9;Level Random 0; Level Type normal"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "Level Finished; Level Name level_99; Level Number 4; Level Count 10; Level Random 0; "
                                        "Level Type normal; Level Result Win; Level Time 12"), 1);
}

TEST_F(AnalyticsTest, TheRecordIsKeptFromTheFirstStartAndAFinishDoesNotReplaceIt) {
    // Holds only because SetUp cleared the static record.
    EXPECT_FALSE(Analytics::CurrentLevelData());
    GameEvents::LevelStartAnalytic.Raise(Record(3, 5));
    GameEvents::LevelFinishAnalytic.Raise(Record(8, 6, LevelData::LevelResult::Lose));
    ASSERT_TRUE(Analytics::CurrentLevelData());
    // The finish carried index 8 and count 6, so 3 and 5 can only come from the start. The static
    // accessor and the component's own one read the same record.
    EXPECT_EQ(Analytics::CurrentLevelData()->Index(), 3);
    EXPECT_EQ(analytics->GetCurrentLevelData()->LevelCount(), 5);
}

TEST_F(AnalyticsTest, ResultNamesAndTheRandomFlag) {
    // Record builds its levels just as in the first test, where the flag was sent as "0"; the "1"
    // below therefore comes from this stored value.
    GameValues::SetRandomLevel(true);
    GameEvents::LevelStartAnalytic.Raise(Record(1, 1));
    for (auto result : {LevelData::LevelResult::Undefined, LevelData::LevelResult::Lose, LevelData::LevelResult::Leave})
        GameEvents::LevelFinishAnalytic.Raise(Record(1, 1, result));
    // One start and three finishes. In their parameters, position 3 is level_random, 5 is result
    // and 6 is time.
    ASSERT_EQ(events->Events().size(), 4u);
    EXPECT_EQ(events->Events()[0].parameters[3].second, "1");
    EXPECT_EQ(events->Events()[1].parameters[5].second, "Undefined");
    EXPECT_EQ(events->Events()[2].parameters[5].second, "Lose");
    EXPECT_EQ(events->Events()[3].parameters[5].second, "Leave");
    EXPECT_EQ(events->Events()[3].parameters[6].second, "0");  // within the first second
}

TEST_F(AnalyticsTest, TheClockRunsInGameTimeOnlyWhileEnabledAndIsNotResetByAFinish) {
    GameEvents::LevelStartAnalytic.Raise(Record(1, 1));
    world->GetTime().timeScale = 0.5f;
    // 41 frames of 0.1 s at half speed make 2.05 s on the level clock.
    RunGame(4.1f);  // 2 s of game time
    world->GetTime().timeScale = 1;
    analytics->SetEnabled(false);
    // These 5 s must not count while the component is disabled. The finish raised next is still
    // reported, with "2", so disabling stops the clock but not the listening.
    RunGame(5);
    GameEvents::LevelFinishAnalytic.Raise(Record(1, 1, LevelData::LevelResult::Win));
    analytics->SetEnabled(true);
    // About one more second on top of 2.05 s gives "3". Had the earlier finish reset the clock,
    // this would read "1".
    RunGame(1.05f);
    GameEvents::LevelFinishAnalytic.Raise(Record(1, 1, LevelData::LevelResult::Leave));
    ASSERT_EQ(events->Events().size(), 3u);
    EXPECT_EQ(events->Events()[1].parameters[6].second, "2");
    EXPECT_EQ(events->Events()[2].parameters[6].second, "3");
}

TEST_F(AnalyticsTest, TheVendorServiceStartsCollectingOnlyAfterItsInitialisation) {
    // The cast relies on the fixture's platform having a LocalVendorAnalytics as its vendor
    // service.
    auto& vendor = static_cast<LocalVendorAnalytics&>(world->GetSystem<Platform>().GetVendorAnalytics());
    EXPECT_FALSE(vendor.Collecting());  // asked at the component's start, answered a frame later
    world->Frame(0.02f);
    EXPECT_TRUE(vendor.Collecting());

    auto failing = std::make_unique<LocalVendorAnalytics>();
    // Set before the service is handed over, because the component asks for initialisation as soon
    // as it starts.
    failing->initializationSucceeds = false;
    LocalVendorAnalytics& failed = *failing;
    world->GetSystem<Platform>().SetVendorAnalytics(std::move(failing));
    world->CreateObject("Second").AddComponent<Analytics>();
    // Three frames leave time for the start and for the answer, so a missing collection is due to
    // the failure and not to checking too early.
    RunGame(0.3f);
    EXPECT_FALSE(failed.Collecting());
}

} // namespace
} // namespace hf::game::test
