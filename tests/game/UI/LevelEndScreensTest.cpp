// The in-game, win and fail screens of the shipped interface at a level's end.
#include <gtest/gtest.h>

#include "game/GameEvents.h"
#include "game/Managers/GameManager.h"
#include "game/Utility/Analytics.h"
#include "support/BootFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace hf::game::test {
namespace {

// Boots with fake services, so that tests can read the analytics events that were reported.
class LevelEndScreensTest : public BootFixture {
protected:
    LevelEndScreensTest() : BootFixture(WithFakeServices) {}
    void SetUp() override {
        Boot();
        Seconds(1.1f);  // the level start is reported
    }
    // The row is a path below the win screen's panel, such as "Kills/Count".
    std::string Text(const std::string& row) const {
        return Find("UI/Screens/WinScreen/Panel/" + row).GetComponent<Label>()->text;
    }
    // The result texts of the level_finish events reported so far.
    std::vector<std::string> Finishes() const {
        std::vector<std::string> results;
        // An event without a result parameter adds nothing, so the list can be compared as a whole
        // for both content and count.
        for (const auto& event : analytics->Events())
            if (event.name == "level_finish")
                for (const auto& [key, value] : event.parameters)
                    if (key == "result") results.push_back(value);
        return results;
    }
};

TEST_F(LevelEndScreensTest, TheWinScreenShowsTheTalliesTheDoorPaidOncePerLevel) {
    // The rewards are totals, not prices per piece: two headshots pay 10 altogether. The sum is 30
    // + 10 + 50 = 90.
    GameValues::kills = 3;
    GameValues::softCurrency = 30;
    GameValues::headshots = 2;
    GameValues::headShotReward = 10;
    GameValues::bosses = 1;
    GameValues::bossesReward = 50;
    const int level = GameValues::GetCurrentLevel();
    GameEvents::AnalyticsFix.Raise();
    // The second raise must change nothing: paid twice, the currency would be 180 and the level
    // two higher.
    GameEvents::AnalyticsFix.Raise();
    EXPECT_EQ(GameValues::GetCurrency(), 90);
    EXPECT_EQ(GameValues::GetCurrentLevel(), level + 1);

    GameValues::kills += 1;  // a limb swung into an enemy after the finish: not paid, not shown
    // The live values are now 4 kills and 40 coins, while the screen must keep the 3 and 30 that
    // were paid.
    GameValues::softCurrency += 10;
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
    // The other two rewards are set to zero so that the next payment is exactly 5, which makes 90
    // + 5 = 95.
    GameValues::softCurrency = 5;
    GameValues::headShotReward = 0;
    GameValues::bossesReward = 0;
    GameEvents::AnalyticsFix.Raise();
    EXPECT_EQ(GameValues::GetCurrency(), 95);  // the refresh cleared the guard
}

// Left and right ends of an element in screen pixels.
Vec2 Span(const Object& object) {
    // Corners 0 and 2 are diagonal opposites. In the result x is the left end and y the right end,
    // not a height.
    const auto corners = object.GetComponent<RectTransform>()->WorldCorners();
    return {corners[0].x, corners[2].x};
}

TEST_F(LevelEndScreensTest, TheTotalStandsWithItsCoinCentredOnTheCardWhateverItsLength) {
    for (const int reward : {0, 30, 12345}) {
        // The restart lets the tallies be paid again. Without it the second AnalyticsFix would be
        // ignored and the total would stay at "+ 0".
        GameEvents::RestartSameLevel.Raise();
        Frames(1);
        GameValues::softCurrency = reward;
        GameEvents::AnalyticsFix.Raise();
        GameEvents::Win.Raise();
        // The total's width follows its text, so a frame passes before the ends are measured.
        Frames(1);
        const Vec2 card = Span(Find("UI/Screens/WinScreen/Panel"));
        const Vec2 coin = Span(Find("UI/Screens/WinScreen/Panel/Reward/Coin"));
        const Object& total = Find("UI/Screens/WinScreen/Panel/Reward/Total");
        ASSERT_EQ(total.GetComponent<Label>()->text, "+ " + std::to_string(reward));
        const Vec2 text = Span(total);
        // Coin and number are centred as one group, from the coin's left end to the number's right
        // end. With the card from 100 to 980, a group from 440 to 640 has the same middle, 540.
        EXPECT_NEAR((coin.x + text.y) / 2, (card.x + card.y) / 2, 2) << reward << ": off the card's centre";
        EXPECT_LT(coin.y, text.x) << reward << ": the coin runs into the number";
    }
}

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
float Luminance(const Color& color) {
    const auto channel = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(color.r) + 0.7152f * channel(color.g) + 0.0722f * channel(color.b);
}
// The order of the two colours does not matter. The ratio runs from 1 for equal colours to 1.05 /
// 0.05 = 21 for black on white.
float Contrast(const Color& a, const Color& b) {
    const float light = std::max(Luminance(a), Luminance(b)), dark = std::min(Luminance(a), Luminance(b));
    return (light + 0.05f) / (dark + 0.05f);
}

TEST_F(LevelEndScreensTest, EveryTextOnTheFailCardReadsAgainstIt) {
    const Object& card = Find("UI/Screens/FailScreen/Panel");
    std::vector<Label*> labels;
    card.GetComponentsInChildren(labels, true);
    // Without this the loop would pass on a card where no label was found.
    ASSERT_GE(labels.size(), 2u);
    for (const Label* label : labels) {
        // Large text (the size of 18 points at the reference screen's density) may read at less.
        const float needed = label->fontSize >= 56 ? 3.0f : 4.5f;
        // Only red, green and blue enter the ratio; transparency is not taken into account.
        EXPECT_GE(Contrast(label->color, card.GetComponent<Image>()->color), needed) << label->GetObject().Name();
    }
}

TEST_F(LevelEndScreensTest, ADeathShowsTheFailScreenASecondLaterAndOnlyThenReportsTheLoss) {
    // The checks at 0.9 and 1.1 seconds enclose the one-second delay: nothing may show or be
    // reported before it, both must have happened after it.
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
    // Trying again after a loss stays on the same level.
    EXPECT_EQ(GameValues::GetCurrentLevel(), level);
}

TEST_F(LevelEndScreensTest, QuittingReportsTheLevelAsLeftEvenAfterAWin) {
    GameEvents::AnalyticsFix.Raise();
    GameEvents::Win.Raise();
    world->SendApplicationQuit();
    // The list holds only "Leave", so the win itself has added no finish event of its own.
    EXPECT_EQ(Finishes(), std::vector<std::string>{"Leave"});
}

TEST_F(LevelEndScreensTest, WithoutALevelStartRecordTheFailAndQuitReportsAreLeftOutNotInvented) {
    // Removes the start record that SetUp waited for. The fail screen must still appear; only the
    // reports depend on that record.
    Analytics::ResetCurrentLevelData();
    GameEvents::Fail.Raise();
    Seconds(1.1f);
    EXPECT_EQ(Screens().GetCurrentScreen(), ScreenType::Fail);
    world->SendApplicationQuit();
    EXPECT_TRUE(Finishes().empty());
}

} // namespace
} // namespace hf::game::test
