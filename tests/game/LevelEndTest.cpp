// The way to a level's end: the key and the enemies open the door's gate in either
// order, the door pulses the key icon while the key is missing, accepts the hero once,
// reports the win, and 2 s later offers the booster weapon, asks for a rating, or
// finishes (pose, then Win 2.5 s later or at once); confetti sounds every 3.5 s.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "game/Finish.h"
#include "game/Managers/SoundManager.h"
#include "game/Managers/UiManager.h"
#include "game/ScreensController.h"
#include "game/UI/Arrows.h"
#include "game/Utility/Analytics.h"
#include "support/LevelFixture.h"
#include "support/ProcessState.h"

namespace hf::game::test {
namespace {

// Handlers of the three arrow hooks, so the level manager raises them.
class ArrowsProbe : public Component {
public:
    int enemyLists = 0;
    std::size_t lastListSize = 0;
    std::vector<Vec3> keyPositions;
    std::vector<Vec3> finishPositions;
    int pickUps = 0;
    bool iconLitAtPickUp = false;
    bool gotKeyAtPickUp = false;

    void Watch(FloatingKey& key, const LevelEndJournal& journal, const FinishDoor& door) {
        _journal = &journal;
        _door = &door;
        key.onPickUp.Subscribe(this, &ArrowsProbe::PickedUp);
    }

    void OnEnable() override {
        Arrows::SetArrowsPositions.Subscribe(this, &ArrowsProbe::Enemies);
        Arrows::SetFloatingKeyPosition.Subscribe(this, &ArrowsProbe::Key);
        Arrows::SetFinishPosition.Subscribe(this, &ArrowsProbe::Finish);
    }
    void OnDisable() override {
        Arrows::SetArrowsPositions.Unsubscribe(this, &ArrowsProbe::Enemies);
        Arrows::SetFloatingKeyPosition.Unsubscribe(this, &ArrowsProbe::Key);
        Arrows::SetFinishPosition.Unsubscribe(this, &ArrowsProbe::Finish);
    }

private:
    void Enemies(const std::vector<Ref<BaseEnemy>>& enemies) { ++enemyLists, lastListSize = enemies.size(); }
    void Key(const Vec3& position, FloatingKey&) { keyPositions.push_back(position); }
    void Finish(const Vec3& position) { finishPositions.push_back(position); }
    void PickedUp(FloatingKey&) {
        ++pickUps;
        iconLitAtPickUp = _journal->Count("key") > 0;
        gotKeyAtPickUp = _door->gotKey;
    }

    const LevelEndJournal* _journal = nullptr;
    const FinishDoor* _door = nullptr;
};

class LevelEndTest : public LevelFixture {
protected:
    void Open() {
        TakeKey();
        KillBothEnemies();
        Seconds(1.2f);  // slow motion over
    }
    // Game seconds at normal speed, in frames of 0.02 s.
    void RunGame(float seconds) { Seconds(seconds); }
    ScreensController& Screens() const { return *UiManager::Instance()->ScreensController(); }
};

TEST_F(LevelEndTest, TheKeyThenTheLastEnemyOpenTheGateAndShowTheFinishArrow) {
    auto& arrows = world->CreateObject("Arrows").AddComponent<ArrowsProbe>();
    static_cast<Component*>(key)->OnTriggerEnter(Blade());
    EXPECT_FALSE(key->Triggered()) << "the sword does not take the key";

    arrows.Watch(*key, *journal, *door);
    TakeKey();
    TakeKey();  // a second body part in the same step
    EXPECT_TRUE(key->Triggered());
    EXPECT_EQ(arrows.pickUps, 1);
    EXPECT_FALSE(arrows.iconLitAtPickUp) << "the key arrow hears of it before the icon lights";
    EXPECT_FALSE(arrows.gotKeyAtPickUp) << "and before the door's gate is checked";
    EXPECT_EQ(journal->Count("key"), 1);
    EXPECT_EQ(PlaysOf("KeyPickup"), 1u);
    EXPECT_FALSE(level->floatingKey);
    EXPECT_TRUE(door->gotKey);
    EXPECT_FALSE(door->allEnemiesKilled);
    EXPECT_TRUE(arrows.finishPositions.empty());

    SwordHits(Limb(Enemy(0), "Head"));
    EXPECT_FALSE(door->allEnemiesKilled);
    Seconds(0.3f);
    SwordHits(Limb(Enemy(0), "Head"));  // the one left is first in the list now
    EXPECT_TRUE(door->allEnemiesKilled);
    ASSERT_EQ(arrows.finishPositions.size(), 1u);
    EXPECT_EQ(arrows.finishPositions[0], level->finishPosition->GetTransform().Position() + Vec3(0, 2, 0));
    world->Frame(FrameSeconds());
    EXPECT_EQ(arrows.lastListSize, 0u);
}

TEST_F(LevelEndTest, TheEnemiesFirstLeaveTheGateShutUntilTheKeyComes) {
    KillBothEnemies();
    EXPECT_FALSE(door->gotKey);
    EXPECT_FALSE(door->allEnemiesKilled);
    TakeKey();
    EXPECT_TRUE(door->gotKey);
    EXPECT_TRUE(door->allEnemiesKilled);
}

TEST_F(LevelEndTest, StartGameSendsTheEnemiesAndTheKeyOnlyWhileItLies) {
    auto& arrows = world->CreateObject("Arrows").AddComponent<ArrowsProbe>();
    GameManager::Instance()->StartGame();
    EXPECT_EQ(arrows.keyPositions.size(), 1u);
    EXPECT_GE(arrows.enemyLists, 1);
    EXPECT_EQ(arrows.lastListSize, 2u);
    TakeKey();
    GameManager::Instance()->StartGame();
    EXPECT_EQ(arrows.keyPositions.size(), 1u);
}

TEST_F(LevelEndTest, TheKeyPulseIsRateLimitedToOneASecondAndOnlyWhileTheKeyIsMissing) {
    RunGame(0.5f);  // a second after the last pulse (none yet, at time 0)
    for (int i = 0; i < 7; ++i) {  // every 0.4 s: pulses at 0, 1.2 and 2.4 s
        EnterDoor(BodyPart());
        RunGame(0.4f);
    }
    EXPECT_EQ(journal->Count("pulse"), 3);
    EXPECT_FALSE(door->Finished());
    TakeKey();
    EnterDoor(BodyPart());
    EXPECT_EQ(journal->Count("pulse"), 3) << "key taken, an enemy alive: no pulse and no entry";
    EXPECT_FALSE(door->Finished());
}

TEST_F(LevelEndTest, AcceptanceRunsOnceInOrderAndReportsTheWinFromTheLevelStartRecord) {
    RunGame(1.0f);  // the level-start report
    ASSERT_TRUE(Analytics::CurrentLevelData());
    Open();
    EnterDoor(Blade());
    EXPECT_FALSE(door->Finished()) << "only a body part of the hero is let through";
    EnterDoor(BodyPart());
    EnterDoor(BodyPart());
    EXPECT_TRUE(door->Finished());
    EXPECT_TRUE(GameManager::isWon);
    EXPECT_EQ(journal->events, (std::vector<std::string>{"key", "deactivate", "report", "fix"}));
    ASSERT_EQ(journal->finishes.size(), 1u);
    const LevelData& report = journal->finishes[0];
    EXPECT_EQ(report.Index(), Analytics::CurrentLevelData()->Index());
    EXPECT_EQ(report.LevelCount(), GameValues::GetLevelCount());
    EXPECT_EQ(report.CurrentProgress(), 100);
    EXPECT_EQ(report._LevelResult(), LevelData::LevelResult::Win);
    EXPECT_TRUE(door->GetObject().FindChild("Confetti")->ActiveSelf());
    EXPECT_TRUE(door->GetComponent<Animator>()->Enabled());
}

TEST_F(LevelEndTest, AWinBeforeAnyLevelStartRecordNamesNoLevel) {
    ASSERT_FALSE(Analytics::CurrentLevelData());
    TakeKey();
    KillBothEnemies();  // in slow motion: the start report, due at 1 s of game time, is not made yet
    ASSERT_FALSE(Analytics::CurrentLevelData());
    EnterDoor(BodyPart());
    ASSERT_EQ(journal->finishes.size(), 1u);
    EXPECT_EQ(journal->finishes[0].Index(), 0);
}

TEST_F(LevelEndTest, WithNothingDueThePoseComesTwoSecondsAfterAcceptanceAndWinTwoAndAHalfLater) {
    Open();
    EnterDoor(BodyPart());
    RunGame(1.96f);
    EXPECT_EQ(journal->Count("pose"), 0);
    RunGame(0.06f);
    EXPECT_EQ(journal->Count("pose"), 1);
    EXPECT_EQ(PlaysOf("level/Door"), 1u);
    RunGame(2.44f);
    EXPECT_EQ(journal->Count("win"), 0);
    RunGame(0.06f);
    EXPECT_EQ(journal->Count("win"), 1);
    EXPECT_EQ(journal->Count("offer") + journal->Count("rateUs"), 0);
}

TEST_F(LevelEndTest, TheBoosterOfferWaitsForItsAnswerAndAFinishedAnswerWinsAtOnce) {
    GameValues::gotWeaponFromBooster = true;
    GameValues::weaponFromBooster = 2;  // not owned
    Open();
    EnterDoor(BodyPart());
    RunGame(2.1f);
    EXPECT_EQ(journal->Count("offer"), 1);
    EXPECT_EQ(Screens().GetCurrentScreen(), ScreenType::PopUp);
    EXPECT_EQ(journal->Count("pose"), 0);
    GameValues::finished = true;  // the offer closed by losing the weapon
    GameEvents::FinishAfterPopUp.Raise();
    EXPECT_EQ(journal->Count("pose"), 1);
    EXPECT_EQ(journal->Count("win"), 1);
    EXPECT_FALSE(GameValues::gotWeaponFromBooster);
}

TEST_F(LevelEndTest, TheRateUsLevelsAskForARatingOnlyOnlineAndNotYetRated) {
    struct Case {
        int storedLevel;  // after the advance
        bool online;
        bool rated;
        bool asks;
    };
    const Case cases[] = {{6, true, false, true}, {14, true, false, true}, {21, true, false, true}, {5, true, false, false},
                          {7, true, false, false}, {22, true, false, false}, {6, false, false, false}, {6, true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stored level " + std::to_string(c.storedLevel));
        // A world of its own for each case, as in a new process: boot scenes stacked in one
        // world would put every hero, sword and level of the earlier cases in this one's way.
        world.reset();
        hf::test::ResetProcessState();
        world = std::make_unique<World>();
        Install(std::make_unique<MemoryPreferences>());
        SetUp();
        world->GetSystem<Platform>().SetNetworkReachability(c.online ? NetworkReachability::ReachableViaCarrierDataNetwork
                                                                     : NetworkReachability::NotReachable);
        if (c.rated) GameValues::AlreadyRateUs();
        Open();
        EnterDoor(BodyPart());
        GameValues::SetCurrentLevel(c.storedLevel + 1);  // 1-based
        RunGame(2.1f);
        EXPECT_EQ(journal->Count("rateUs"), c.asks ? 1 : 0);
        EXPECT_EQ(journal->Count("pose"), c.asks ? 0 : 1);
        if (c.asks) {
            EXPECT_EQ(Screens().GetCurrentScreen(), ScreenType::Win);
        }
    }
}

TEST_F(LevelEndTest, TheConfettiSoundsAtOnceThenEveryThreeAndAHalfSecondsWhileSoundIsOn) {
    Open();
    EnterDoor(BodyPart());
    EXPECT_EQ(PlaysOf("Confetti"), 1u);
    RunGame(3.46f);
    EXPECT_EQ(PlaysOf("Confetti"), 1u);
    RunGame(0.06f);
    EXPECT_EQ(PlaysOf("Confetti"), 2u);
    RunGame(3.5f);
    EXPECT_EQ(PlaysOf("Confetti"), 3u);
    SoundManager::Instance()->soundOn = false;
    RunGame(7.0f);
    EXPECT_EQ(PlaysOf("Confetti"), 3u);
}

// A hero who dies on the way is not let through afterwards: a level that has failed does
// not also win, by the door or the finish line.
TEST_F(LevelEndTest, NeitherFinishLetsADeadHeroThrough) {
    auto finish = world->GetSystem<Assets>().Load<Template>("templates/props/Finish.json");
    Finish& line = *world->Instantiate(*finish).GetComponent<Finish>();
    Open();
    Hero().Damage(Hero().health, *BodyPart().GetObject().GetComponent<CollisionDetection>(), 0);
    ASSERT_TRUE(Hero().isDead);
    EnterDoor(BodyPart());
    static_cast<Component&>(line).OnTriggerEnter(BodyPart());
    RunGame(5);
    EXPECT_FALSE(door->Finished());
    EXPECT_FALSE(line.Finished());
    EXPECT_FALSE(GameManager::isWon);
    EXPECT_EQ(journal->Count("win"), 0);
    for (const LevelData& report : journal->finishes) EXPECT_NE(report._LevelResult(), LevelData::LevelResult::Win);
}

// The finish line wins the level as the door does, without the door's gate and report:
// the win screen pays it and advances the stored level, and the won flag sends its next
// button on to the next level (without both, the level would be played again for ever).
TEST_F(LevelEndTest, TheSimpleFinishLineStrikesThePoseWinsAfterItsTimeAndGoesOnToTheNextLevel) {
    auto finish = world->GetSystem<Assets>().Load<Template>("templates/props/Finish.json");
    Finish& line = *world->Instantiate(*finish).GetComponent<Finish>();
    const int level = GameValues::GetCurrentLevel();
    static_cast<Component&>(line).OnTriggerEnter(Blade());
    EXPECT_FALSE(line.Finished());
    static_cast<Component&>(line).OnTriggerEnter(BodyPart());
    static_cast<Component&>(line).OnTriggerEnter(BodyPart());
    EXPECT_EQ(journal->events, (std::vector<std::string>{"pose", "fix"}));
    EXPECT_TRUE(GameManager::isWon);
    EXPECT_EQ(GameValues::GetCurrentLevel(), level + 1);
    RunGame(2.6f);
    EXPECT_EQ(journal->events, (std::vector<std::string>{"pose", "fix", "win"}));
}

} // namespace
} // namespace hf::game::test
