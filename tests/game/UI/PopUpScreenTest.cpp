// The booster offer of the shipped interface: its preparation at the pick-up and its
// three ways of closing.
#include <gtest/gtest.h>

#include "game/GameEvents.h"
#include "game/UI/PopUpScreen.h"
#include "game/UI/ShopScreen.h"
#include "game/UI/WeaponItem.h"
#include "game/Managers/AdsController.h"
#include "support/BootFixture.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Sprite.h"

namespace hf::game::test {
namespace {

// Raises the game's booster events in a booted world with fake services, opens the offer over a
// recorded win screen, taps an answer and checks who owns the weapon afterwards. FinishCounter
// listens to FinishAfterPopUp, which tells an answered offer from one still waiting for its video.
// The fixture boots first, then readies the ads and adds the counter to the new world. Tests that
// need another start call NewRun and boot again themselves.
class FinishCounter : public Component {
public:
    int finishes = 0;
    void OnEnable() override { _subscriptions.Add(GameEvents::FinishAfterPopUp, this, &FinishCounter::Hear); }
    void OnDisable() override { _subscriptions.Clear(); }

private:
    void Hear() { ++finishes; }
    Subscriptions _subscriptions;
};

class PopUpScreenTest : public BootFixture {
protected:
    PopUpScreenTest() : BootFixture(WithFakeServices) {}
    void SetUp() override {
        Boot();
        AdsReady();
        counter = &world->CreateObject("finishes").AddComponent<FinishCounter>();
    }
    PopUpScreen& Offer() const { return *Find("UI/Screens/PopUpScreen").GetComponent<PopUpScreen>(); }
    // What the door does at the level end when a booster weapon was picked up.
    void OpenOffer() {
        // The win screen is recorded first because a closed offer returns to the screen recorded
        // before it; the offer itself is recorded as PopUp while it is open.
        Screens().SetCurrentScreen(ScreenType::Win);
        Screens().ActivateCertainScreen(ScreenType::PopUp);
        GameEvents::PopUpOpen.Raise();
        Frames(1);
    }
    // Takes the zero-based shop index, not the saved id: index 2 is the weapon stored as "003".
    bool Owns(int weapon) const { return ShopScreen::Instance()->weapons[weapon]->IsBought; }

    FinishCounter* counter = nullptr;
};

TEST_F(PopUpScreenTest, ABoosterOfAnOwnedWeaponBecomesTheSavedChoiceWithoutAnOffer) {
    GameEvents::WeaponBooster.Raise(0);
    EXPECT_FALSE(GameValues::gotWeaponFromBooster);
    GameValues::AddWeapon("003");
    GameEvents::WeaponBooster.Raise(2);
    EXPECT_FALSE(GameValues::gotWeaponFromBooster);
    EXPECT_EQ(GameValues::GetSelectedWeapon(), 2);
}

TEST_F(PopUpScreenTest, ABoosterOfANewWeaponPreparesTheOfferWithItsPicture) {
    GameEvents::WeaponBooster.Raise(4);
    EXPECT_TRUE(GameValues::gotWeaponFromBooster);
    // The saved number counts from one, while WeaponToUnlock keeps the raised index: 4 is stored
    // as 5. The pictures are shifted the other way, so weapon 4 uses entry 3.
    EXPECT_EQ(GameValues::weaponFromBooster, 5);
    EXPECT_EQ(Offer().WeaponToUnlock(), 4);
    const Image& picture = *Find("UI/Screens/PopUpScreen/Panel/WeaponPicture").GetComponent<Image>();
    ASSERT_TRUE(picture.sprite);
    EXPECT_EQ(picture.sprite, Offer().weaponSprites[3]);
    EXPECT_TRUE(picture.sprite->Path().ends_with("sprites/weapons/ChainsawActive.png"));
    EXPECT_EQ(picture.Rect()->sizeDelta, picture.sprite->PixelSize());
}

TEST_F(PopUpScreenTest, AWeaponWithoutAnOfferPictureIsNotOffered) {
    // Cleared by hand so that the check below depends on this event alone and not on a value left
    // from before.
    GameValues::gotWeaponFromBooster = false;
    GameEvents::WeaponBooster.Raise(6);
    EXPECT_FALSE(GameValues::gotWeaponFromBooster);
    EXPECT_EQ(log.Count(LogLevel::Error, "no offer picture for weapon 6"), 1);
}

TEST_F(PopUpScreenTest, EachAnswerClosesTheOfferOntoTheWinScreenLeavingItsFinishedFlag) {
    struct Case {
        const char* name;
        bool adsOn;
        const char* button;
        bool granted;
        // Expected GameValues::finished after the answer. It starts false in each case, and
        // granting with ads off is the one answer that leaves it so.
        bool finished;
    };
    const Case cases[] = {
        {"take it, video watched", true, "TakeItButton", true, true},
        {"take it, ads off", false, "TakeItButton", true, false},
        {"lose it", true, "LoseItButton", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a weapon not yet owned and a counter at zero, so the game is started
        // anew even after the fixture's own SetUp.
        NewRun();
        SetUp();
        AdsController::adsEnable = c.adsOn;
        GameValues::finished = false;
        GameEvents::WeaponBooster.Raise(3);
        OpenOffer();
        EXPECT_TRUE(Offer().HoldsRewardCallback());
        Tap(std::string("UI/Screens/PopUpScreen/") + c.button);
        if (c.adsOn && c.granted) {
            EXPECT_EQ(counter->finishes, 0);  // waiting for the video
            ads->WatchRewarded(true);
        }
        EXPECT_EQ(Owns(3), c.granted);
        EXPECT_EQ(GameValues::finished, c.finished);
        EXPECT_EQ(Screens().GetCurrentScreen(), ScreenType::Win);
        EXPECT_EQ(counter->finishes, 1);
        EXPECT_FALSE(Offer().HoldsRewardCallback());
        // The next pass boots before it sets its own value, so the ads-off case must not reach
        // into that boot.
        AdsController::adsEnable = true;
    }
}

TEST_F(PopUpScreenTest, AVideoClosedBeforeItsRewardLeavesTheOfferOpen) {
    GameEvents::WeaponBooster.Raise(3);
    OpenOffer();
    Tap("UI/Screens/PopUpScreen/TakeItButton");
    // False ends the video without its reward. The offer keeps its callback, its canvas and its
    // place as current screen, and no finish is raised.
    ads->WatchRewarded(false);
    EXPECT_FALSE(Owns(3));
    EXPECT_EQ(counter->finishes, 0);
    EXPECT_EQ(Screens().GetCurrentScreen(), ScreenType::PopUp);
    EXPECT_TRUE(Find("UI/Screens/PopUpScreen").GetComponent<Canvas>()->Enabled());
    EXPECT_TRUE(Offer().HoldsRewardCallback());
}

// A card clicked while no video was ready is still attached when the offer opens; the
// offer detaches it, so the offer's video grants the offered weapon alone.
TEST_F(PopUpScreenTest, TheOffersVideoGrantsOnlyTheOfferedWeapon) {
    // Boots without AdsReady, since the card has to be clicked while no video is loaded. SetUp is
    // not repeated, so counter is not renewed and must not be used here.
    NewRun();
    Boot();
    ads->CompleteInitialize();
    Tap("UI/Shop/ShopButton");
    Seconds(0.6f);
    WeaponItem& axe = *ShopScreen::Instance()->weapons[1];
    // Without a loaded video the button is off, so it is switched on by hand to let the tap
    // through.
    axe.watchAdButton->SetInteractable(true);
    Tap("UI/Shop/Panel/Cards/Card2/Face/WatchAd");
    ASSERT_TRUE(axe.IsAttachedToReward());
    LoadRewarded();
    GameEvents::WeaponBooster.Raise(3);
    OpenOffer();
    EXPECT_FALSE(axe.IsAttachedToReward());
    Tap("UI/Screens/PopUpScreen/TakeItButton");
    ads->WatchRewarded(true);
    EXPECT_TRUE(Owns(3));
    EXPECT_FALSE(Owns(1));
}

TEST_F(PopUpScreenTest, TheDeclineLabelIsFaded) {
    EXPECT_FLOAT_EQ(Find("UI/Screens/PopUpScreen/LoseItButton/Text").GetComponent<Label>()->Alpha(), 0.5f);
}

} // namespace
} // namespace hf::game::test
