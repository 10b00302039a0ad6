/*
 * Plays through wins, restarts and relaunches and checks which level is built, what is left in the
 * random pool and what the record counts. Levels come in authored order until the stored number
 * passes the list; after that each refresh takes one from the pool, which is refilled without the
 * first three when empty. A restart builds the same level and takes nothing. Replaced levels go at
 * the end of the frame, so most steps are followed by one.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/Data/LevelData.h"
#include "game/Data/PlayerDataText.h"
#include "support/GameManagerFixture.h"

namespace hf::game::test {
namespace {

using Levels = std::vector<std::string>;

class GameManagerTest : public GameManagerFixture {};

TEST_F(GameManagerTest, AuthoredOrderThenARandomPoolWithoutTheFirstThreeOrTheLastPlayed) {
    // Twelve seeds make it unlikely that a forbidden draw is missed by luck. Each gets a new world
    // and empty preferences, so no progress carries over.
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        world = std::make_unique<World>();
        Install(std::make_unique<MemoryPreferences>());
        AttachTemplates();
        world->GetRandom().Seed(seed);
        GameManager& manager = Launch();
        Levels built{Built(manager)};
        for (int win = 0; win < 6; ++win) {
            WinAndRefresh();
            built.push_back(Built(manager));
        }
        ASSERT_EQ(built, (Levels{"L0", "L1", "L2", "L3", "L4", "L5", "L6"}));
        EXPECT_FALSE(GameValues::GetRandomLevel());
        EXPECT_TRUE(GameValues::LevelConfigs().empty());

        WinAndRefresh();  // stored level 7: past the list
        EXPECT_EQ(GameValues::GetCurrentLevel(), 7);
        EXPECT_TRUE(GameValues::GetRandomLevel());
        const std::string drawn = Built(manager);
        // L6 was just played and cannot come first, which leaves three candidates.
        const std::set<std::string> tail{"L3", "L4", "L5"};
        EXPECT_TRUE(tail.count(drawn)) << drawn;
        // L6 is still in the pool for later draws: being the last played only keeps it from being
        // drawn now.
        Levels expectedPool{"L3", "L4", "L5", "L6"};
        std::erase(expectedPool, drawn);
        EXPECT_EQ(Pool(), expectedPool);
    }
}

TEST_F(GameManagerTest, APoolIsDrainedWithoutRepeatsAndRefilledWithoutTheLevelJustPlayed) {
    world->GetRandom().Seed(7);
    GameManager& manager = Launch();
    for (int win = 0; win < 6; ++win) WinAndRefresh();
    std::set<std::string> drawn;
    // Four draws that give four different names prove there was no repeat, and they use up the
    // pool.
    for (int draw = 0; draw < 4; ++draw) {
        WinAndRefresh();
        drawn.insert(Built(manager));
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"L3", "L4", "L5", "L6"}));
    EXPECT_TRUE(GameValues::LevelConfigs().empty());
    for (int refill = 0; refill < 10; ++refill) {
        const std::string last = Built(manager);
        WinAndRefresh();
        EXPECT_NE(Built(manager), last);
        if (GameValues::LevelConfigs().empty()) WinAndRefresh();
    }
}

TEST_F(GameManagerTest, RestartRebuildsTheSameLevelAndLeavesThePool) {
    GameManager& manager = Launch();
    WinAndRefresh();
    WinAndRefresh();
    ASSERT_EQ(Built(manager), "L2");
    Object* before = manager.LevelObject().Get();
    GameEvents::RestartSameLevel.Raise();
    world->Frame(0.02f);
    EXPECT_EQ(Built(manager), "L2");
    // The name is the same but the object is new, so the level was really rebuilt.
    EXPECT_NE(manager.LevelObject().Get(), before);

    // The list ends at L6, so a stored 8 makes the next refresh draw. The pool goes from four to
    // three, stays there over the restarts, and drops to two at the refresh after them.
    GameValues::SetCurrentLevel(8);  // deep into random mode
    GameEvents::RefreshLevel.Raise();
    world->Frame(0.02f);
    const std::string drawn = Built(manager);
    const Levels pool = Pool();
    ASSERT_EQ(pool.size(), 3u);
    for (int restart = 0; restart < 3; ++restart) {
        GameEvents::RestartSameLevel.Raise();
        world->Frame(0.02f);
        EXPECT_EQ(Built(manager), drawn);
        EXPECT_EQ(Pool(), pool);
    }
    GameEvents::RefreshLevel.Raise();
    world->Frame(0.02f);
    EXPECT_NE(std::find(pool.begin(), pool.end(), Built(manager)), pool.end()) << Built(manager);
    EXPECT_EQ(Pool().size(), 2u);
}

TEST_F(GameManagerTest, TheReplacedLevelStaysUntilTheEndOfTheFrame) {
    GameManager& manager = Launch();
    // A Ref and not a pointer, as it can be asked after the destruction whether the object still
    // exists.
    const Ref<Object> old = manager.LevelObject();
    int heard = 0;
    bool oldPresentAtStartGame = false;
    auto probe = [&] {
        ++heard;
        oldPresentAtStartGame = static_cast<bool>(old);
    };
    struct Listener : Component {
        std::function<void()> call;
        void Hear() { call(); }
    };
    Listener& listener = world->CreateObject("listener").AddComponent<Listener>();
    listener.call = probe;
    GameEvents::StartGame.Subscribe(&listener, &Listener::Hear);
    GameEvents::RefreshLevel.Raise();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(oldPresentAtStartGame);
    EXPECT_TRUE(old);
    world->Frame(0.02f);
    EXPECT_FALSE(old);
    EXPECT_TRUE(manager.LevelObject());
    // The callback refers to locals of this test, so it has to be removed before they go out of
    // scope.
    GameEvents::StartGame.Unsubscribe(&listener, &Listener::Hear);
}

TEST_F(GameManagerTest, EveryCreationCountsInTheRecordAndIsReportedOnceASecondLater) {
    struct Report {
        int index, count;
        double at;
    };
    std::vector<Report> reports;
    struct Listener : Component {
        std::vector<Report>* reports;
        void Hear(const LevelData& data) { reports->push_back({data.Index(), data.LevelCount(), GetTime().time}); }
    };
    Listener& listener = world->CreateObject("listener").AddComponent<Listener>();
    listener.reports = &reports;
    // Subscribed before the launch, since the first level is already created there.
    GameEvents::LevelStartAnalytic.Subscribe(&listener, &Listener::Hear);

    Launch();
    EXPECT_EQ(GameValues::GetLevelCount(), 1);
    const double createdAt = world->GetTime().time;
    // 45 frames are 0.9 s, too early for the report; ten more reach 1.1 s.
    for (int frame = 0; frame < 45; ++frame) world->Frame(0.02f);
    ASSERT_TRUE(reports.empty());
    for (int frame = 0; frame < 10; ++frame) world->Frame(0.02f);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].index, 1);
    EXPECT_EQ(reports[0].count, 1);
    EXPECT_NEAR(reports[0].at - createdAt, 1.0, 0.03);

    // A refresh and a restart within the same second: two reports, both of the last level.
    WinAndRefresh();
    GameEvents::RestartSameLevel.Raise();
    // Launch, refresh and restart are three creations. The reports read the record when they are
    // sent, not when they are scheduled, so the two still pending both give index 2 and count 3.
    EXPECT_EQ(GameValues::GetLevelCount(), 3);
    for (int frame = 0; frame < 60; ++frame) world->Frame(0.02f);
    ASSERT_EQ(reports.size(), 3u);
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(reports[i].index, 2);
        EXPECT_EQ(reports[i].count, 3);
    }
    GameEvents::LevelStartAnalytic.Unsubscribe(&listener, &Listener::Hear);
}

TEST_F(GameManagerTest, ARelaunchInRandomModeContinuesWithTheSavedPool) {
    GameManager* manager = &Launch();
    GameValues::SetCurrentLevel(8);
    GameEvents::RefreshLevel.Raise();
    world->Frame(0.02f);
    const Levels pool = Pool();
    ASSERT_EQ(pool.size(), 3u);

    // The relaunch returns another manager, hence the pointer. Its first level is drawn from the
    // three saved names, leaving two, and counts as the third creation.
    manager = &RelaunchGame();
    EXPECT_TRUE(GameValues::GetRandomLevel());
    EXPECT_NE(std::find(pool.begin(), pool.end(), Built(*manager)), pool.end()) << Built(*manager);
    EXPECT_EQ(Pool().size(), 2u);
    EXPECT_EQ(GameValues::GetLevelCount(), 3);
}

TEST_F(GameManagerTest, WithoutDebugsOnlyErrorsAreLogged) {
    Launch(false);
    // Drops what the launch itself logged, so only the two lines below can appear.
    log.Clear();
    Log::Warning("quiet");
    Log::Error("loud");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "loud");
}

TEST_F(GameManagerTest, ALevelWithoutATemplateIsReportedAndPlayGoesOn) {
    // The second level loses its template. Its creation still counts, and the next win moves on to
    // L2 instead of getting stuck.
    authored->levels[1]->LevelPrefab = nullptr;
    GameManager& manager = Launch();
    WinAndRefresh();
    EXPECT_EQ(Built(manager), "none");
    EXPECT_GE(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(GameValues::GetLevelCount(), 2);
    WinAndRefresh();
    EXPECT_EQ(Built(manager), "L2");
}

TEST_F(GameManagerTest, APoolOfOnlyTheLevelJustPlayedDoesNotHang) {
    authored->levels.resize(4);  // below the content's limit: a refill leaves L3 alone
    world->GetRandom().Seed(3);
    GameManager& manager = Launch();
    for (int win = 0; win < 3; ++win) WinAndRefresh();
    ASSERT_EQ(Built(manager), "L3");
    // The only candidate is also the level just played, so it is built again with a warning
    // instead of drawing forever for another one.
    WinAndRefresh();
    EXPECT_EQ(Built(manager), "L3");
    EXPECT_GE(log.Count(LogLevel::Warning), 1);
}

TEST_F(GameManagerTest, ARefillLeavingAnEmptyPoolBuildsNothingAndSaysSo) {
    authored->levels.resize(3);  // every level is a tutorial: a refill keeps none
    GameManager& manager = Launch();
    for (int win = 0; win < 2; ++win) WinAndRefresh();
    ASSERT_EQ(Built(manager), "L2");
    log.Clear();
    WinAndRefresh();
    EXPECT_EQ(Built(manager), "none");
    EXPECT_TRUE(GameValues::LevelConfigs().empty());
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_NE(log.Lines().back().text.find("random pool is empty"), std::string::npos);
    GameEvents::RestartSameLevel.Raise();
    world->Frame(0.02f);
    EXPECT_EQ(Built(manager), "none");
    // Launch, two wins, the refill that built nothing and the restart: each attempt counts, even
    // without a level.
    EXPECT_EQ(GameValues::GetLevelCount(), 5);
}

// The creation count of a very long-lived record stops at its limit.
TEST_F(GameManagerTest, TheLevelCountStopsAtItsLimit) {
    PlayerData record;
    record.levelCount = PlayerData::MaxCount - 1;
    // Written before the launch, which reads it and raises the count to the limit. The restart
    // would pass the limit by one if the count were not held.
    prefs->SetString(Key, PlayerDataText::Write(record, authored.get()));
    Launch();
    EXPECT_EQ(GameValues::GetLevelCount(), PlayerData::MaxCount);
    GameEvents::RestartSameLevel.Raise();
    world->Frame(0.02f);
    EXPECT_EQ(GameValues::GetLevelCount(), PlayerData::MaxCount);
    // Quitting makes the game store its record, so the limit is checked in the saved text too.
    world->SendApplicationQuit();
    EXPECT_NE(Stored().find("\"levelCount\":" + std::to_string(PlayerData::MaxCount)), std::string::npos) << Stored();
}

} // namespace
} // namespace hf::game::test
