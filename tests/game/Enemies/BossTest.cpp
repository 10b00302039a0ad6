#include "game/Enemies/Boss.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "game/Enemies/BossJointController.h"
#include "game/Enemies/BossSword.h"
#include "game/Enemies/DetachArmorPart.h"
#include "game/Data/GameValues.h"
#include "game/Managers/LevelManager.h"
#include "support/PropsFixture.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"

namespace hf::game::test {
namespace {

// The shipped boss standing in a level of its own, with the sword and a hero to hit it.
class BossTest : public PropsFixture {
protected:
    void SetUp() override {
        PropsFixture::SetUp();
        SpawnBoss();
    }
    // A fresh level with a fresh boss; the old ones go.
    void SpawnBoss() {
        if (level) world->Destroy(*level);
        GameValues::ResetLevelValues();
        world->GetTime().timeScale = 1;
        level = &world->CreateObject("Level");
        looseParts = &world->CreateObject("LooseParts", level);
        LevelManager& manager = level->AddComponent<LevelManager>();
        manager.disconnectedParts = looseParts;
        Object& root = world->Instantiate(*world->GetSystem<Assets>().Load<Template>("templates/enemies/Boss.json"), level);
        boss = root.GetComponent<Boss>();
        manager.enemies.push_back(boss);
        world->Frame(FrameSeconds());
    }

    BossJointController& Joint(const char* name) const { return *boss->GetObject().FindChild(name)->GetComponent<BossJointController>(); }
    DetachArmorPart& Armour(const char* limb, const char* piece) const {
        return *boss->GetObject().FindChild(std::string(limb) + "/" + piece)->GetComponent<DetachArmorPart>();
    }
    // The limb's joint to the boss is gone.
    static bool Severed(const BossJointController& limb) {
        const ConfigurableJoint* joint = limb.GetComponent<ConfigurableJoint>();
        return !joint || !joint->Enabled();
    }
    // Sets the boss's health (a negative damage heals) without any tally, then waits out the hit gate.
    void SetHealth(int health) {
        boss->Damage(boss->Health() - health);
        Seconds(0.6f);
    }

    // The highest centre among the bodies still joined to the hips: the whole boss while
    // intact, the hips and legs once the torso is off.
    float RemainsTop() const {
        std::vector<const Rigidbody*> joined = {boss->GetObject().FindChild("Hips")->GetComponent<Rigidbody>()};
        for (bool grew = true; grew;) {
            grew = false;
            for (const Ref<ConfigurableJoint>& joint : boss->joints) {
                if (!joint || !joint->Enabled() || std::ranges::count(joined, joint->ConnectedBody()) == 0 ||
                    std::ranges::count(joined, joint->Body()) > 0)
                    continue;
                joined.push_back(joint->Body());
                grew = true;
            }
        }
        float top = joined.front()->Position().y;
        for (const Rigidbody* body : joined) top = std::max(top, body->Position().y);
        return top;
    }

    Object* level = nullptr;
    Object* looseParts = nullptr;
    Boss* boss = nullptr;
};

TEST_F(BossTest, TheSwordOpensAJointOnlyHalfARealSecondAfterItsArmourCameOff) {
    BossJointController& spine = Joint("Spine");
    DetachArmorPart& breastplate = Armour("Spine", "Breastplate");
    const int health = boss->Health();
    const int bloodBefore = LiveRoots("Blood");
    Touch(spine, SwordObject());
    EXPECT_EQ(boss->Health(), health) << "armour on: the sword does nothing here";
    EXPECT_EQ(LiveRoots("Blood"), bloodBefore);
    EXPECT_EQ(world->GetTime().timeScale, 1) << "no slow motion either";

    Touch(breastplate, SwordObject());
    ASSERT_TRUE(breastplate.KnockedOff());
    EXPECT_EQ(breastplate.GetObject().Parent(), looseParts);
    EXPECT_NE(breastplate.GetObject().GetComponent<Rigidbody>(), nullptr);
    world->GetTime().timeScale = 0.2f;  // the delay runs on real time
    Seconds(0.4f);
    Touch(spine, SwordObject());
    EXPECT_EQ(boss->Health(), health) << "within 0.5 s of real time the joint stays shut";
    Seconds(0.14f);
    Touch(spine, SwordObject());
    EXPECT_EQ(boss->Health(), health - 1);
    EXPECT_TRUE(Severed(spine)) << "every accepted hit cuts the joint it lands on";
    EXPECT_EQ(LiveRoots("Blood"), bloodBefore + 1);
    EXPECT_FLOAT_EQ(world->GetTime().timeScale, 0.2f);
}

// A cut limb still belongs to its boss: the sword hurts it again, one accepted hit per
// 0.5 s of game time, and so does the instant-kill layer.
TEST_F(BossTest, ACutLimbTakesHitsAgainAndTheInstantKillLayerStillDealsFifty) {
    BossJointController& arm = Joint("LowerArmL");  // no armour over it
    const int health = boss->Health();
    Touch(arm, SwordObject());
    ASSERT_EQ(boss->Health(), health - 1);
    Seconds(3.0f);  // past slow motion and the hit gate
    Touch(arm, SwordObject());
    EXPECT_EQ(boss->Health(), health - 2) << "the cut limb is hit again";
    Touch(arm, SwordObject());
    EXPECT_EQ(boss->Health(), health - 2) << "within 0.5 s of the last accepted hit";
    EXPECT_FALSE(boss->isDead);

    Seconds(3.0f);
    Object& lava = world->CreateObject("Lava");
    lava.SetLayer(10);
    Touch(arm, lava);
    EXPECT_TRUE(boss->isDead) << "50 from the instant-kill layer on a cut limb";
}

// A dead boss takes no more damage, but an open joint still sounds the weapon's hit.
TEST_F(BossTest, ADeadBosssOpenJointStillSoundsTheWeaponsHit) {
    BossJointController& open = Joint("LowerArmL");  // no armour over it
    SetHealth(1);
    Touch(open, SwordObject());
    ASSERT_TRUE(boss->isDead);
    Seconds(3.0f);
    const int health = boss->Health();
    NewPlays();
    Touch(open, SwordObject());
    const std::vector<std::string> played = NewPlays();
    EXPECT_EQ(boss->Health(), health);
    EXPECT_EQ(std::ranges::count_if(played, [](const std::string& clip) { return clip.find("SwordHit") != std::string::npos; }), 1);
    EXPECT_TRUE(open.IsCut());

    BossJointController& armoured = Joint("Spine");
    Touch(armoured, SwordObject());
    EXPECT_TRUE(NewPlays().empty()) << "with the armour on the sword does nothing here";
    EXPECT_FALSE(armoured.IsCut());
}

TEST_F(BossTest, OnePieceOfABossComesOffAtATimeAndLandsWithOneSound) {
    DetachArmorPart& left = Armour("UpperArmL", "PauldronL");
    DetachArmorPart& right = Armour("UpperArmR", "PauldronR");
    NewPlays();
    Touch(left, SwordObject());
    Touch(right, SwordObject());
    EXPECT_TRUE(left.KnockedOff());
    EXPECT_FALSE(right.KnockedOff()) << "a second piece in the same instant stays on";
    Seconds(0.4f);
    Touch(right, SwordObject());
    EXPECT_FALSE(right.KnockedOff());
    Seconds(0.2f);
    Touch(right, SwordObject());
    EXPECT_TRUE(right.KnockedOff());

    // The piece may already have come down on the level's own ground by now.
    std::vector<std::string> played = NewPlays();
    Object& wall = world->CreateObject("Wall");
    wall.SetLayer(11);
    Object& ground = world->CreateObject("Ground");
    ground.SetLayer(7);
    Touch(left, wall);
    EXPECT_TRUE(NewPlays().empty()) << "only the ground layers sound";
    Touch(left, ground);
    Touch(left, ground);
    for (const std::string& clip : NewPlays()) played.push_back(clip);
    std::erase_if(played, [](const std::string& clip) { return clip.find("ArmorLand") == std::string::npos; });
    EXPECT_EQ(played.size(), 1u) << "only the first landing sounds";
}

// Head hits deal 1 (20 in god mode); the head comes off, and one head shot is counted,
// only when that leaves the boss below zero. A boss kill counts as a boss only.
TEST_F(BossTest, HeadHitsAndKillsCountInTheBossTallies) {
    struct Case {
        const char* name;
        int health;
        bool godMode;
        bool dies;
        bool headOff;
    };
    const Case cases[] = {
        {"3 health: one point", 3, false, false, false},
        {"1 health: dies with its head on", 1, false, true, false},
        {"god mode, 19: dies headless", 19, true, true, true},
        {"god mode, exactly 20: dies with its head on", 20, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SwordController::GodMode = false;
        SpawnBoss();
        SetHealth(c.health);
        SwordController::GodMode = c.godMode;
        BossJointController& head = Joint("Head");
        head.armorDetached = true;
        Touch(head, SwordObject());
        EXPECT_EQ(boss->isDead, c.dies);
        EXPECT_EQ(Severed(head), c.headOff);
        EXPECT_EQ(GameValues::headshots, c.headOff ? 1 : 0) << "one head shot, not two";
        EXPECT_EQ(GameValues::headShotReward, c.headOff ? 5 : 0);
        EXPECT_EQ(GameValues::bosses, c.dies ? 1 : 0);
        EXPECT_EQ(GameValues::bossesReward, c.dies ? 50 : 0);
        EXPECT_EQ(GameValues::kills, 0) << "a boss is no regular kill";
        EXPECT_EQ(GameValues::softCurrency, 0);
        if (!c.dies) {
            EXPECT_EQ(boss->Health(), c.health - 1);
        }
    }
}

// Dead, the boss falls: within a second of game time what is left of him has come down
// to less than half the height it stood at, whole or without his torso, never left
// standing on his shin armour.
TEST_F(BossTest, ADeadBossLiesDownWithinASecondWithOrWithoutHisTorso) {
    struct Case {
        const char* name;
        bool cutTorso;
        bool cutKills;        // the torso's cut is the killing blow
        float livesAfterCut;  // game seconds
    };
    const Case cases[] = {
        {"whole", false, false, 0},
        {"the torso's cut kills him", true, true, 0},
        {"killed 0.2 s after losing his torso", true, false, 0.2f},
        {"killed 3 s after losing his torso", true, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpawnBoss();
        Seconds(1.5f);  // settled on his feet
        if (c.cutTorso) {
            Touch(Armour("Spine", "Breastplate"), SwordObject());
            Seconds(0.6f);
            if (c.cutKills) SetHealth(1);
            BossJointController& spine = Joint("Spine");
            Touch(spine, SwordObject());
            ASSERT_TRUE(Severed(spine));
            Seconds(c.livesAfterCut);
        }
        if (!boss->isDead) boss->Damage(boss->Health());
        ASSERT_TRUE(boss->isDead);
        const float stood = RemainsTop();
        const float died = world->GetTime().time;
        while (world->GetTime().time - died < 1 && RemainsTop() >= stood / 2) Seconds(0.02f);
        EXPECT_LT(RemainsTop(), stood / 2) << "still " << RemainsTop() << " m up a second after his death, from " << stood;
    }
}

TEST_F(BossTest, TheInstantKillLayerHurtsThroughArmourAndTheBossSwordOnlyWhileTheBossLives) {
    Player& hero = Hero();
    BossSword& sword = *boss->GetObject().FindChild("LowerArmR/BossSword")->GetComponent<BossSword>();
    Touch(sword, *heroPart);
    EXPECT_EQ(hero.health, 2);

    Object& lava = world->CreateObject("Lava");
    lava.SetLayer(10);
    Touch(Joint("LowerLegL"), lava);  // armoured, and no hit for over 0.5 s
    EXPECT_TRUE(boss->isDead) << "50 damage, armour or not";
    EXPECT_EQ(GameValues::bosses, 1);

    Seconds(1.1f);
    Touch(sword, *heroPart);
    EXPECT_EQ(hero.health, 2) << "a dead boss's sword is harmless";
}

} // namespace
} // namespace hf::game::test
