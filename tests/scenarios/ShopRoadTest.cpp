// From a fresh record through pointer events: the first level won, its tallies on the
// win screen, next, the interstitial gate, a weapon bought in the shop on level 2,
// and after the next launch the wallet and the weapon still there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/Configs/Weapons/WeaponDataConfig.h"
#include "game/Creators/CharacterCreator.h"
#include "game/Enemies/BaseEnemy.h"
#include "game/FinishDoor.h"
#include "game/Managers/GameManager.h"
#include "game/Player/CollisionDetection.h"
#include "game/Player/Player.h"
#include "game/Props/FloatingKey.h"
#include "game/UI/ShopScreen.h"
#include "game/UI/WeaponItem.h"
#include "support/LevelRun.h"
#include "game/Managers/AdsController.h"
#include "support/BootFixture.h"
#include "engine/physics/Collider.h"
#include "engine/ui/InputScriptPlayer.h"
#include "engine/ui/Label.h"

namespace hf::game::test {
namespace {

// Plays one continuous session in which each stage feeds the next. Whether the recorded input
// exists picks the route to the win screen, and both routes meet at the same checks. The reward is
// computed there into a local, which then predicts the wallet after the win and after the
// purchase. The wallet read after the purchase is in turn what the relaunched game has to show.
const std::filesystem::path LevelOneReplay = hf::test::ShippedReplay(1);

class ShopRoadTest : public BootFixture {
protected:
    ShopRoadTest() : BootFixture(WithFakeServices) {}
    Object& Level() const { return *GameManager::Instance()->LevelObject(); }
    // Looked up afresh on each call, so it follows the current character; at(0) throws when no
    // part carries the component.
    Collider& HeroPart() const {
        std::vector<CollisionDetection*> parts;
        CharacterCreator::Current()->GetObject().GetComponentsInChildren(parts);
        return *parts.at(0)->GetObject().GetComponent<Collider>();
    }
    std::vector<BaseEnemy*> Enemies() const {
        std::vector<BaseEnemy*> enemies;
        Level().GetComponentsInChildren(enemies);
        return enemies;
    }
    std::string WinText(const std::string& row) const {
        return Find("UI/Screens/WinScreen/Panel/" + row).GetComponent<Label>()->text;
    }
    // The door's own events in the order a played level raises them: every enemy
    // killed, the key taken, the hero at the door.
    void WinThroughTheDoorsEvents() {
        // Enemies() returns its own vector, so the loop walks a copy whatever Kill() does to the
        // level's hierarchy.
        for (BaseEnemy* enemy : Enemies()) enemy->Kill();
        Frames(1);
        std::vector<FloatingKey*> keys;
        Level().GetComponentsInChildren(keys);
        // The handler is called directly, so the hero need not touch the key.
        keys.at(0)->OnTriggerEnter(HeroPart());
        Frames(1);
        std::vector<FinishDoor*> doors;
        Level().GetComponentsInChildren(doors);
        doors.at(0)->OnTriggerEnter(HeroPart());
    }
};

TEST_F(ShopRoadTest, AFreshPlayerWinsLevelOneAndBuysAWeaponOnLevelTwoThatOutlastsARelaunch) {
    Boot();
    AdsReady();
    AdsController& ads = *Find("Managers/AdsController").GetComponent<AdsController>();
    const bool replayed = std::filesystem::exists(LevelOneReplay);
    if (replayed) {
        world->GetSystem<UiSystem>().AddSource(std::make_unique<InputScriptPlayer>(InputScript::Load(LevelOneReplay)));
        // Stops at the win or after 3600 frames; a replay that never wins then fails the assertion
        // on the screen below.
        for (int frame = 0; frame < 60 * 60 && Screens().GetCurrentScreen() != ScreenType::Win; ++frame) Frames(1);
    } else {
        Tap("TouchCanvas/TouchSurface");  // play starts with the first press
        Seconds(1.1f);
        WinThroughTheDoorsEvents();
        Seconds(FinishDoor::DanceDelay + FinishDoor::WinDelay + 0.1f);
    }
    ASSERT_EQ(Screens().GetCurrentScreen(), ScreenType::Win);
    // Without a kill the tally checks would compare zeros and prove little.
    ASSERT_GT(GameValues::kills, 0);
    EXPECT_EQ(WinText("Kills/Count"), std::to_string(GameValues::kills));
    const int reward = GameValues::softCurrency + GameValues::headShotReward + GameValues::bossesReward;
    EXPECT_EQ(WinText("Reward/Total"), "+ " + std::to_string(reward));
    EXPECT_EQ(GameValues::GetCurrency(), reward);

    const float launchedFor = world->GetTime().time;
    // Were the threshold already passed, the gate could be open at the tap, and the wait computed
    // below could turn negative.
    ASSERT_LT(launchedFor, AdsController::IdleSecondsBeforeInterstitial);
    Tap("UI/Screens/WinScreen/NextButton");
    // The local ads hides the fixture's member of the same name, hence this->ads.
    EXPECT_TRUE(ads.InterstitialDue() == false && this->ads->ShowRequests().empty());
    EXPECT_EQ(GameValues::GetCurrentLevel(), 1);
    EXPECT_EQ(Screens().GetCurrentScreen(), ScreenType::InGame);
    // Approaches the threshold from below, then crosses it. With a threshold of 30 and launchedFor
    // at 12, the wait is 17 and ends near 29; the further 1.2 seconds pass 30.
    Seconds(AdsController::IdleSecondsBeforeInterstitial - launchedFor - 1);
    EXPECT_FALSE(ads.InterstitialDue());
    Seconds(1.2f);
    EXPECT_TRUE(ads.InterstitialDue());

    Tap("UI/Shop/ShopButton");
    Seconds(0.6f);
    // Indices count from zero and card names from one, so weapons[1] is Card2.
    const WeaponItem& axe = *ShopScreen::Instance()->weapons[1];
    ASSERT_LE(axe.weaponDataConfig->cost, GameValues::GetCurrency());
    Tap("UI/Shop/Panel/Cards/Card2/Face/Buy");
    ASSERT_TRUE(axe.IsBought);
    const int wallet = GameValues::GetCurrency();
    EXPECT_EQ(wallet, reward - axe.weaponDataConfig->cost);

    // The shop is fetched again through Instance() from here on; axe and ads, bound before the
    // relaunch, are not used again.
    RelaunchGame();
    EXPECT_EQ(GameValues::GetCurrency(), wallet);
    EXPECT_EQ(GameValues::GetCurrentLevel(), 1);
    EXPECT_TRUE(ShopScreen::Instance()->weapons[1]->IsBought);
    EXPECT_EQ(ShopScreen::Instance()->ChosenCard(), ShopScreen::Instance()->weapons[1].Get());
    EXPECT_EQ(Find("UI/HudCanvas/SoftCurrency/Amount").GetComponent<Label>()->text, std::to_string(wallet));
    if (!replayed) GTEST_LOG_(INFO) << "level 1 won through the door's events: no content/replays/level01.txt yet";
}

} // namespace
} // namespace hf::game::test
