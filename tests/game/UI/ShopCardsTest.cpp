// The shipped shop and its weapon cards, pressed where the player presses them.
#include <gtest/gtest.h>

#include <limits>

#include <algorithm>

#include "game/Configs/Weapons/WeaponDataConfig.h"
#include "game/GameEvents.h"
#include "game/Managers/GameManager.h"
#include "game/UI/ShopScreen.h"
#include "game/UI/WeaponItem.h"
#include "game/Weapons/WeaponSwitcher.h"
#include "game/Managers/AdsController.h"
#include "support/BootFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace hf::game::test {
namespace {

// Taps the shop's weapon cards in a booted game and compares three things after each press: the
// card's state, the values in memory and the stored record. There is no SetUp, so each test calls
// Boot itself and passes a function when it needs something other than a fresh record. A card is
// reached by its zero-based weapon index, and the helpers turn that into object paths numbered
// from one. Ownership comes from a purchase, a watched video or, with ads off, the click itself.
constexpr const char* Cards = "UI/Shop/Panel/Cards/Card";

// Weapon 1 with the part "Buy" gives UI/Shop/Panel/Cards/Card2/Face/Buy; without a part the path
// ends at Card2, the card itself.
std::string CardPath(int weapon, const std::string& part = "") {
    return Cards + std::to_string(weapon + 1) + (part.empty() ? "" : "/Face/" + part);
}

class ShopCardsTest : public BootFixture {
protected:
    ShopCardsTest() : BootFixture(WithFakeServices) {}
    WeaponItem& Card(int weapon) const { return *ShopScreen::Instance()->weapons[weapon]; }
    // Looks through the whole hierarchy, so a part also counts as inactive when an object above it
    // is switched off.
    bool Active(int weapon, const std::string& part) const { return Find(CardPath(weapon, part)).ActiveInHierarchy(); }
    bool Bought(const std::string& id) const {
        const auto& bought = GameValues::BoughtWeapons();
        return std::find(bought.begin(), bought.end(), id) != bought.end();
    }
    // The wait lets the panel finish sliding in, so that the cards are in place before a test taps
    // them.
    void OpenShop() {
        Tap("UI/Shop/ShopButton");
        Seconds(0.6f);
    }
    // Searches the stored text instead of the values in memory, which proves that a change was
    // saved. The quotes make the id match as a whole string.
    bool SavedHas(const std::string& id) const { return Stored().find("\"" + id + "\"") != std::string::npos; }
};

TEST_F(ShopCardsTest, AFreshRecordOwnsTheDefaultSwordAndOffersTheOthersByTheirLevel) {
    Boot();
    const WeaponItem& sword = Card(0);
    EXPECT_EQ(ShopScreen::Instance()->ChosenCard(), &sword);
    ASSERT_TRUE(GameValues::CurrentEquipWeaponConfig);
    EXPECT_EQ(GameValues::CurrentEquipWeaponConfig->id, "001");
    EXPECT_EQ(sword.outlineImage->color, sword.selectOutlineColor);
    EXPECT_EQ(sword.weaponImage->sprite, sword.weaponDataConfig->weaponImageActive);
    EXPECT_FALSE(Active(0, "Buy") || Active(0, "WatchAd"));
    EXPECT_FALSE(sword.gemImage->Enabled());  // an owned card shows no price icon

    // Battle axe, unlocked from level 2 on: shown level 1 offers it for a video.
    EXPECT_TRUE(Active(1, "WatchAd"));
    EXPECT_FALSE(Active(1, "Buy"));
    EXPECT_EQ(Find(CardPath(1, "UnlockLevel")).GetComponent<Label>()->text, "关卡 2");
    EXPECT_EQ(Find(CardPath(1, "Buy/Cost")).GetComponent<Label>()->text, std::to_string(Card(1).weaponDataConfig->cost));
    EXPECT_TRUE(Card(1).gemImage->Enabled());
}

TEST_F(ShopCardsTest, SavedWeaponsShowNeitherPriceNorOfferAndTheSavedChoiceIsChosen) {
    // Ownership is saved by id and the choice by index, so "003" and 2 name the same weapon. The
    // shown level 2 is below the saber's unlock level 4, which shows that owning a card overrides
    // its level gate.
    Boot([] {
        GameValues::AddWeapon("003");
        GameValues::SetCurrentWeapon(2);
        GameValues::SetCurrentLevel(2);
    });
    const WeaponItem& saber = Card(2);
    EXPECT_TRUE(saber.IsBought);
    EXPECT_FALSE(Active(2, "Buy") || Active(2, "WatchAd") || Active(2, "UnlockLevel"));
    EXPECT_FALSE(saber.gemImage->Enabled());
    EXPECT_EQ(ShopScreen::Instance()->ChosenCard(), &saber);
    EXPECT_EQ(GameValues::CurrentEquipWeaponConfig->id, "003");
    EXPECT_EQ(WeaponSwitcher::Instance()->currentlySelectedWeapon, 2);
}

TEST_F(ShopCardsTest, BuyingTakesThePriceOnlyWhenTheWalletCoversIt) {
    struct Case {
        int shortBy;  // below the price
        bool bought;
    };
    for (const Case c : {Case{1, false}, Case{0, true}}) {
        SCOPED_TRACE(c.shortBy);
        // Both cases need an unowned axe and an empty wallet: the first ends with price - 1 still
        // in it, the second with exactly 0.
        NewRun();
        Boot([&] { GameValues::SetCurrentLevel(2); });  // the battle axe is for sale from level 2 on
        const int price = Card(1).weaponDataConfig->cost;
        // Paid in before the shop opens, because the buy button is checked against the wallet at
        // that moment.
        GameValues::AddCurrency(price - c.shortBy);
        OpenShop();
        ASSERT_TRUE(Active(1, "Buy"));
        EXPECT_EQ(Card(1).buyButton->Interactable(), c.bought);  // checked when the shop opened
        Card(1).buyButton->SetInteractable(true);                 // a press must not buy even so
        Tap(CardPath(1, "Buy"));
        EXPECT_EQ(Card(1).IsBought, c.bought);
        EXPECT_EQ(GameValues::GetCurrency(), c.bought ? 0 : price - c.shortBy);
        EXPECT_EQ(SavedHas("002"), c.bought);
        EXPECT_EQ(GameValues::CurrentEquipWeaponConfig->id, c.bought ? "002" : "001");
        EXPECT_EQ(WeaponSwitcher::Instance()->currentlySelectedWeapon, c.bought ? 1 : 0);
        EXPECT_EQ(Active(1, "Buy"), !c.bought);
        if (c.bought) {
            EXPECT_FALSE(Card(2).buyButton->Interactable());  // re-checked against the empty wallet
        }
    }
}

TEST_F(ShopCardsTest, ANegativePriceSellsNothing) {
    Boot([] { GameValues::SetCurrentLevel(2); });
    // The lowest int is below any balance, so comparing wallet and price alone would allow the
    // sale, and 100 minus this price does not fit an int. The price is changed before the shop
    // opens so that the button check sees it.
    Card(1).weaponDataConfig->cost = std::numeric_limits<int>::min();
    GameValues::AddCurrency(100);
    OpenShop();
    ASSERT_TRUE(Active(1, "Buy"));
    EXPECT_FALSE(Card(1).buyButton->Interactable());
    Card(1).buyButton->SetInteractable(true);
    Tap(CardPath(1, "Buy"));
    EXPECT_FALSE(Card(1).IsBought);
    EXPECT_EQ(GameValues::GetCurrency(), 100);
    EXPECT_FALSE(SavedHas("002"));
}

// Follows a paid video from click to saved weapon. The click attaches the card and requests one
// video; the reward then buys, equips and saves the weapon, detaches the card and costs no
// currency. The neighbouring card stays unbought, so the reward goes to the clicked one alone.
TEST_F(ShopCardsTest, AWatchedVideoUnlocksTheCardItsClickAttached) {
    Boot();
    AdsReady();
    Seconds(1.1f);  // the watch-ad buttons follow availability from the first second on
    OpenShop();
    ASSERT_TRUE(Card(1).watchAdButton->Interactable());
    Tap(CardPath(1, "WatchAd"));
    ASSERT_EQ(ads->ShowRequests().size(), 1u);
    EXPECT_TRUE(Card(1).IsAttachedToReward());
    ads->WatchRewarded(true);
    EXPECT_TRUE(Card(1).IsBought);
    EXPECT_FALSE(Card(1).IsAttachedToReward());
    EXPECT_TRUE(SavedHas("002"));
    EXPECT_EQ(GameValues::CurrentEquipWeaponConfig->id, "002");
    EXPECT_FALSE(Active(1, "WatchAd") || Active(1, "Buy") || Active(1, "UnlockLevel"));
    EXPECT_EQ(GameValues::GetCurrency(), 0);
    EXPECT_FALSE(Card(2).IsBought);
}

// A card whose video paid nothing leaves the reward callback when that video ends, so a
// later video (the booster offer's) grants only its own weapon.
TEST_F(ShopCardsTest, ACardLeavesTheRewardCallbackWhenAnyVideoEnds) {
    Boot();
    AdsReady();
    Seconds(1.1f);
    OpenShop();
    Tap(CardPath(1, "WatchAd"));
    ads->WatchRewarded(false);
    EXPECT_FALSE(Card(1).IsBought);
    EXPECT_FALSE(Card(1).IsAttachedToReward());

    // Loads another video for the second request, which is raised directly under the booster
    // offer's name. If the card were still attached, this paid video would unlock it.
    LoadRewarded();
    GameEvents::ShowRewardedAd.Raise("get_weapon_from_popup");
    ads->WatchRewarded(true);
    EXPECT_FALSE(Card(1).IsBought);
}

TEST_F(ShopCardsTest, WithAdvertisementsOffAWatchAdClickGrantsAtOnceButNotOffline) {
    Boot();
    OpenShop();
    AdsController::adsEnable = false;
    // No video is loaded in this test, so the button is switched on by hand before each tap.
    Card(1).watchAdButton->SetInteractable(true);
    world->GetSystem<Platform>().SetNetworkReachability(NetworkReachability::NotReachable);
    // With ads off the click needs no video, yet it still needs a network: offline it grants
    // nothing, and the same tap over carrier data does.
    Tap(CardPath(1, "WatchAd"));
    EXPECT_FALSE(Card(1).IsBought);
    world->GetSystem<Platform>().SetNetworkReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    Card(1).watchAdButton->SetInteractable(true);
    Tap(CardPath(1, "WatchAd"));
    EXPECT_TRUE(Card(1).IsBought);
    EXPECT_TRUE(SavedHas("002"));
    EXPECT_EQ(GameValues::CurrentEquipWeaponConfig->id, "002");
    // No video was ever requested, so the grant came from the click itself.
    EXPECT_TRUE(ads->ShowRequests().empty());
}

TEST_F(ShopCardsTest, TheLevelGateSwitchesFromVideoToBuyingWhenTheShownLevelReachesTheCard) {
    Boot([] { GameValues::SetCurrentLevel(3); });  // shown level 3; the saber unlocks at 4
    EXPECT_TRUE(Active(2, "WatchAd"));
    EXPECT_FALSE(Active(2, "Buy"));
    // The gate includes its own level: at shown level 3 the saber is offered for a video, at 4 it
    // is for sale. RefreshLevel makes the cards look at the new level.
    GameValues::SetCurrentLevel(4);
    GameEvents::RefreshLevel.Raise();
    Frames(1);
    EXPECT_TRUE(Active(2, "Buy"));
    EXPECT_FALSE(Active(2, "WatchAd") || Active(2, "UnlockLevel"));
}

TEST_F(ShopCardsTest, WatchAdButtonsCanBePressedOnlyWhileAVideoCanBeShown) {
    Boot();
    // The ad service is ready but has no video yet, which alone must keep the buttons off once
    // they begin to follow availability.
    ads->CompleteInitialize();
    Seconds(1.1f);
    EXPECT_FALSE(Card(1).watchAdButton->Interactable());
    LoadRewarded();
    Frames(1);
    EXPECT_TRUE(Card(1).watchAdButton->Interactable());
    // The loaded video is still there, so the lost network is what turns the buttons off. Another
    // card is checked to show that the rule is not tied to the first.
    world->GetSystem<Platform>().SetNetworkReachability(NetworkReachability::NotReachable);
    Frames(1);
    EXPECT_FALSE(Card(3).watchAdButton->Interactable());
}

TEST_F(ShopCardsTest, ShownAsAScreenTheShopActivatesUnlockedCardsAndMarksTheEquippedOne) {
    Boot([] {
        GameValues::SetCurrentLevel(5);  // stored level 4
        GameValues::AddWeapon("003");
        GameValues::SetCurrentWeapon(2);
    });
    ShopScreen& shop = *ShopScreen::Instance();
    shop.Activate();
    for (int weapon = 0; weapon < 6; ++weapon) {
        SCOPED_TRACE(weapon);
        // Activate goes by the stored level, one below the shown level 5. A card that unlocks at 4
        // becomes active, one that unlocks at 5 would not.
        EXPECT_EQ(Card(weapon).IsActive, Card(weapon).weaponDataConfig->unlockLevel <= 4);
    }
    EXPECT_FALSE(Active(1, "Buy") || Active(1, "WatchAd"));  // activated: its purchase controls hidden
    EXPECT_TRUE(Active(3, "WatchAd"));
    EXPECT_EQ(shop.ChosenCard(), &Card(2));
    EXPECT_EQ(Card(2).outlineImage->color, Card(2).selectOutlineColor);
    EXPECT_EQ(GameValues::CurrentEquipWeaponConfig->id, "003");
}

// What the player can hit, not a flag: after a level end, the win screen's next button
// or the fail screen's try-again button, the shop button answers a press at its place.
TEST_F(ShopCardsTest, TheShopButtonCanBePressedAfterARefreshAndARestart) {
    Boot();
    UiSystem& ui = world->GetSystem<UiSystem>();
    Object& shopButton = Find("UI/Shop/ShopButton");
    std::string why;
    // The button's place is taken once, before anything covers it, and the same point is tested
    // after every screen change.
    const Vec2 button = ui.TapPoint("UI/Shop/ShopButton", why).value();
    const auto hit = [&] {
        // The layout is brought up to date first, otherwise the ray could meet screens as they
        // stood before the last change.
        ui.RefreshLayout();
        return ui.Raycast(button);
    };
    struct Case {
        bool won;
        Event<>* end;
        const char* button;
    };
    for (const Case& c : {Case{true, &GameEvents::Win, "UI/Screens/WinScreen/NextButton"},
                          Case{false, &GameEvents::Fail, "UI/Screens/FailScreen/TryAgainButton"}}) {
        Tap("TouchCanvas/TouchSurface");  // play starts
        // The end event is raised directly, so the matching result has to be set by hand
        // beforehand.
        GameManager::isWon = c.won;
        c.end->Raise();
        Seconds(1.1f);
        // The end screen must cover the button here; without this check, the later hit would not
        // prove that the button came back.
        EXPECT_NE(hit(), &shopButton);
        Tap(c.button);
        Frames(1);
        // The ray may hit nothing, so the message tests the pointer before asking for a name.
        EXPECT_EQ(hit(), &shopButton) << (hit() ? hit()->Name() : "nothing");
        Tap("UI/Shop/ShopButton");
        Seconds(0.6f);
        EXPECT_FLOAT_EQ(ShopScreen::Instance()->shopRectTransform->anchoredPosition.x, ShopScreen::OpenX);
        // Closes the shop and waits for the slide, so that the second case can touch the play
        // surface and reach its end with the panel out of the way.
        Tap("UI/Shop/Panel/CloseButton");
        Seconds(0.6f);
    }
}

} // namespace
} // namespace hf::game::test
