// The rate-us dialog of the shipped interface: stars, the store page, and what each
// answer raises on the way back to the screen under the dialog.
#include <gtest/gtest.h>

#include "game/GameEvents.h"
#include "game/UI/RateUsScreen.h"
#include "game/UI/StarButton.h"
#include "support/BootFixture.h"
#include "engine/core/Subscriptions.h"

namespace hf::game::test {
namespace {

// Opens the rating dialog by its two roads, a level end and the settings panel, then taps stars
// and answers as a player would. RatingEvents counts what the game raises in reply, while the fake
// analytics and browser show what was reported and opened. The dialog is never recorded as the
// current screen, so its visibility is read from its canvas and the recorded screen tells where an
// answer leads back to.
constexpr const char* Dialog = "UI/Screens/RateUsScreen";

// Counts four events from the moment it is enabled. SetUp adds a new one after every boot, so the
// counts start at zero for each case that repeats NewRun and SetUp.
class RatingEvents : public Component {
public:
    int wins = 0, closes = 0, rated = 0, finishes = 0;
    void OnEnable() override {
        _subscriptions.Add(GameEvents::Win, this, &RatingEvents::Win);
        _subscriptions.Add(GameEvents::RateUsClose, this, &RatingEvents::Close);
        _subscriptions.Add(GameEvents::Rated, this, &RatingEvents::Rate);
        _subscriptions.Add(GameEvents::FinishAfterPopUp, this, &RatingEvents::Finish);
    }
    void OnDisable() override { _subscriptions.Clear(); }

private:
    void Win() { ++wins; }
    void Close() { ++closes; }
    void Rate() { ++rated; }
    void Finish() { ++finishes; }
    Subscriptions _subscriptions;
};

class RateUsScreenTest : public BootFixture {
protected:
    RateUsScreenTest() : BootFixture(WithFakeServices) {}
    void SetUp() override {
        Boot();
        events = &world->CreateObject("events").AddComponent<RatingEvents>();
    }
    RateUsScreen& Rating() const { return *Find(Dialog).GetComponent<RateUsScreen>(); }
    // The door's check at a level end, the win screen recorded under the dialog.
    void OpenAtLevelEnd(int storedLevel) {
        // The setter takes the shown level, one above the stored one: a stored level of 6 is set
        // as 7 and reported as finish_periodic_level_6.
        GameValues::SetCurrentLevel(storedLevel + 1);
        Screens().SetCurrentScreen(ScreenType::Win);
        GameEvents::CheckRateUs.Raise();
    }
    // The settings panel's rate entry in the lobby.
    void OpenFromSettings() {
        // Marks the request as the player's own before the dialog opens; the rating is then
        // reported with the reason by_player. The recorded screen is left alone, so an answer
        // returns to the lobby.
        GameValues::RateUsByPlayer();
        Screens().ActivateCertainScreen(ScreenType::RateUs);
        GameEvents::RateUsOpen.Raise();
    }
    void ChooseStars(int stars) { Tap(std::string(Dialog) + "/Panel/Stars/Star" + std::to_string(stars)); }
    // Stars are numbered from one, as in their object names, while starButtons counts from zero. A
    // star is tinted when its image has its own starColor.
    bool Tinted(int star) const { return Rating().starButtons[star - 1]->image->color == Rating().starButtons[star - 1]->starColor; }
    // Picks the rating reports out of everything sent to analytics, in sending order. The
    // parameters keep their order too: the reason is entry 0 and the result entry 1.
    std::vector<AnalyticsParameters> RateEvents() const {
        std::vector<AnalyticsParameters> found;
        for (const auto& event : analytics->Events())
            if (event.name == "rate_us") found.push_back(event.parameters);
        return found;
    }
    bool DialogShown() const { return Find(Dialog).GetComponent<Canvas>()->Enabled(); }

    RatingEvents* events = nullptr;
};

TEST_F(RateUsScreenTest, OpensAtTheEndOfLevelsSixFourteenAndTwentyOneOnly) {
    for (int level : {5, 6, 7, 14, 21}) {
        SCOPED_TRACE(level);
        // Puts away a dialog left open by the previous level, or level 7 would still see the one
        // from level 6.
        Screens().ActivateCertainScreen(ScreenType::InGame);
        OpenAtLevelEnd(level);
        const bool due = level == 6 || level == 14 || level == 21;
        EXPECT_EQ(DialogShown(), due);
        if (due) {
            EXPECT_EQ(GameValues::showReason, "finish_periodic_level_" + std::to_string(level));
        }
        EXPECT_EQ(Screens().GetCurrentScreen(), ScreenType::Win);  // the dialog is never recorded
    }
    // A level that is not due opens nothing and raises no finish either, unlike a due level after
    // a rating, which raises one.
    EXPECT_EQ(events->finishes, 0);
}

TEST_F(RateUsScreenTest, TheRateButtonWaitsForAStarAndNoThanksForTwoSeconds) {
    OpenAtLevelEnd(6);
    EXPECT_FALSE(Rating().rateButton->Enabled());
    EXPECT_FALSE(Shown(std::string(Dialog) + "/Panel/NoThanks"));
    // The two waits fall on both sides of the two-second limit: 1.9 s is too early, 2.1 s is
    // enough.
    Seconds(1.9f);
    EXPECT_FALSE(Shown(std::string(Dialog) + "/Panel/NoThanks"));
    Seconds(0.2f);
    EXPECT_TRUE(Shown(std::string(Dialog) + "/Panel/NoThanks"));
    ChooseStars(5);
    // A lower choice replaces a higher one, so stars 3 to 5 must lose the tint they got from the
    // first tap.
    ChooseStars(2);
    EXPECT_TRUE(Rating().rateButton->Enabled());
    EXPECT_TRUE(Tinted(1) && Tinted(2));
    EXPECT_FALSE(Tinted(3) || Tinted(4) || Tinted(5));
}

TEST_F(RateUsScreenTest, RatingReportsTheStarsAndOpensTheStorePageForFourOrFive) {
    for (int stars = 1; stars <= 5; ++stars) {
        SCOPED_TRACE(stars);
        NewRun();
        SetUp();
        OpenAtLevelEnd(6);
        ChooseStars(stars);
        Tap(std::string(Dialog) + "/Panel/RateButton");
        // Stops here when the count is wrong, because the next check reads entry 0.
        ASSERT_EQ(RateEvents().size(), 1u);
        EXPECT_EQ(RateEvents()[0], (AnalyticsParameters{{"show_reason", "finish_periodic_level_6"},
                                                        {"rate_result", std::to_string(stars)}}));
        EXPECT_EQ(browser->Opened().size(), stars >= 4 ? 1u : 0u);
        EXPECT_TRUE(GameValues::AlreadyRated());
        // Answering also resets the dialog: no star stays tinted and the rate button is off again
        // until a new choice.
        for (int star = 1; star <= 5; ++star) EXPECT_FALSE(Tinted(star));
        EXPECT_FALSE(Rating().rateButton->Enabled());
    }
    // Reads the browser of the last pass, the one with five stars, which is why an entry is sure
    // to be expected here.
    EXPECT_EQ(browser->Opened()[0], "https://play.google.com/store/apps/details?id=com.hiltfall.game");
}

TEST_F(RateUsScreenTest, EachAnswerRaisesItsEventsAndReturnsToTheScreenUnderTheDialog) {
    struct Case {
        const char* name;
        bool fromSettings;
        bool rate;
        // Expected event counts. A win is raised only for a rating at a level end; from the
        // settings RateUsClose is counted twice, at a level end once, whatever the answer.
        int wins, closes, rated;
        ScreenType back;
    };
    const Case cases[] = {
        {"rated at a level end", false, true, 1, 1, 1, ScreenType::Win},
        {"declined at a level end", false, false, 0, 1, 0, ScreenType::Win},
        {"rated from the settings", true, true, 0, 2, 1, ScreenType::Lobby},
        {"declined from the settings", true, false, 0, 2, 0, ScreenType::Lobby},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRun();
        SetUp();
        if (c.fromSettings) OpenFromSettings();
        else OpenAtLevelEnd(14);
        // The decline button appears after two seconds, so a tap before that would find nothing to
        // press.
        Seconds(2.1f);
        if (c.rate) {
            ChooseStars(3);
            Tap(std::string(Dialog) + "/Panel/RateButton");
        } else {
            Tap(std::string(Dialog) + "/Panel/NoThanks");
        }
        EXPECT_EQ(events->wins, c.wins);
        EXPECT_EQ(events->closes, c.closes);
        EXPECT_EQ(events->rated, c.rated);
        EXPECT_EQ(Screens().GetCurrentScreen(), c.back);
        EXPECT_FALSE(DialogShown());
        EXPECT_EQ(GameValues::AlreadyRated(), c.rate);
        // Declining is reported as well, with a result of 0, but does not count as having rated.
        EXPECT_EQ(RateEvents().back()[1].second, c.rate ? "3" : "0");
        EXPECT_EQ(RateEvents().back()[0].second, c.fromSettings ? "by_player" : "finish_periodic_level_14");
    }
}

TEST_F(RateUsScreenTest, OnceRatedTheLevelEndFinishesWithoutTheDialog) {
    // Level 21 would be due, so only the earlier rating can keep the dialog away. The finish event
    // must still come, once.
    GameValues::AlreadyRateUs();
    OpenAtLevelEnd(21);
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(events->finishes, 1);
}

} // namespace
} // namespace hf::game::test
