// The in-game, win and fail screens of the shipped interface at a level's end.
#include <gtest/gtest.h>

#include "game/GameEvents.h"
#include "game/Managers/GameManager.h"
#include "game/Utility/Analytics.h"
#include "support/BootFixture.h"
#include "engine/ui/Label.h"

namespace hf::game::test {
namespace {

class LevelEndScreensTest : public BootFixture {
protected:
    LevelEndScreensTest() : BootFixture(WithFakeServices) {}
    void SetUp() override {
        Boot();
        Seconds(1.1f);  // the level start is reported
    }
    std::string Text(const std::string& row) const {
        return Find("UI/Screens/WinScreen/Panel/" + row).GetComponent<Label>()->text;
    }
    // The result texts of the level_finish events reported so far.
    std::vector<std::string> Finishes() const {
        std::vector<std::string> results;
        for (const auto& event : analytics->Events())
            if (event.name == "level_finish")
                for (const auto& [key, value] : event.parameters)
                    if (key == "result") results.push_back(value);
        return results;
    }
};

TEST_F(LevelEndScreensTest, TheWinScreenShowsTheTalliesAndTheDoorPaysTheRewardOncePerLevel) {
    GameValues::kills = 3;
    GameValues::softCurrency = 30;
    GameValues::headshots = 2;
    GameValues::headShotReward = 10;
    GameValues::bosses = 1;
    GameValues::bossesReward = 50;
    const int level = GameValues::GetCurrentLevel();
    GameEvents::AnalyticsFix.Raise();
    GameEvents::AnalyticsFix.Raise();
    EXPECT_EQ(GameValues::GetCurrency(), 90);
    EXPECT_EQ(GameValues::GetCurrentLevel(), level + 1);

    for (int shown = 0; shown < 2; ++shown) {  // shown again after the offer: the labels again, no pay
        GameEvents::Win.Raise();
        EXPECT_EQ(Screens().GetCurrentScreen(), ScreenType::Win);
        EXPECT_EQ(Text("Kills/Count"), "3");
        EXPECT_EQ(Text("Kills/Reward"), "30");
        EXPECT_EQ(Text("Headshots/Count"), "2");
        EXPECT_EQ(Text("Headshots/Reward"), "10");
        EXPECT_EQ(Text("Bosses/Count"), "1");
        EXPECT_EQ(Text("Bosses/Reward"), "50");
        EXPECT_EQ(Text("Reward/Total"), "+ 90");
    }
    EXPECT_EQ(GameValues::GetCurrency(), 90);

    GameManager::isWon = true;
    Tap("UI/Screens/WinScreen/NextButton");  // before 40 s: the next level at once
    EXPECT_EQ(Screens().GetCurrentScreen(), ScreenType::InGame);
    GameValues::softCurrency = 5;
    GameValues::headShotReward = 0;
    GameValues::bossesReward = 0;
    GameEvents::AnalyticsFix.Raise();
    EXPECT_EQ(GameValues::GetCurrency(), 95);  // the refresh cleared the guard
}

TEST_F(LevelEndScreensTest, ADeathShowsTheFailScreenASecondLaterAndOnlyThenReportsTheLoss) {
    GameEvents::Fail.Raise();
    Seconds(0.9f);
    EXPECT_NE(Screens().GetCurrentScreen(), ScreenType::Fail);
    EXPECT_TRUE(Finishes().empty());
    Seconds(0.2f);
    EXPECT_EQ(Screens().GetCurrentScreen(), ScreenType::Fail);
    EXPECT_EQ(Finishes(), std::vector<std::string>{"Lose"});

    GameManager::isWon = false;
    const int level = GameValues::GetCurrentLevel();
    Tap("UI/Screens/FailScreen/TryAgainButton");
    EXPECT_EQ(Screens().GetCurrentScreen(), ScreenType::InGame);
    EXPECT_EQ(GameValues::GetCurrentLevel(), level);
}

TEST_F(LevelEndScreensTest, QuittingReportsTheLevelAsLeftEvenAfterAWin) {
    GameEvents::AnalyticsFix.Raise();
    GameEvents::Win.Raise();
    world->SendApplicationQuit();
    EXPECT_EQ(Finishes(), std::vector<std::string>{"Leave"});
}

TEST_F(LevelEndScreensTest, WithoutALevelStartRecordTheFailAndQuitReportsAreLeftOutNotInvented) {
    Analytics::ResetCurrentLevelData();
    GameEvents::Fail.Raise();
    Seconds(1.1f);
    EXPECT_EQ(Screens().GetCurrentScreen(), ScreenType::Fail);
    world->SendApplicationQuit();
    EXPECT_TRUE(Finishes().empty());
}

} // namespace
} // namespace hf::game::test
