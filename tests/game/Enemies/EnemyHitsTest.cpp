// Sword hits on the shipped enemy's limbs: cuts, damage, head shots, the 0.5 s gate,
// blood, slow motion in real time, the instant-kill layer and barrel blasts.
#include <gtest/gtest.h>

#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ragdoll/RagdollPuppet.h"
#include "game/UI/UIDisabler.h"
#include "support/LevelFixture.h"

namespace hf::game::test {
namespace {

class EnemyHitsTest : public LevelFixture {
protected:
    // Adds up both kinds of blood, so a count holds whether the enemy struck was alive or dead.
    int BloodObjects() const { return LiveRoots("Blood") + LiveRoots("BloodDead"); }
};

TEST_F(EnemyHitsTest, ALimbHitCutsTheLimbDealsTheSwordsDamageAndSlowsTimeForOneRealSecond) {
    BaseEnemy& enemy = Enemy(0);
    JointController& arm = Limb(enemy, "UpperArmL");
    const int health = enemy.Health();
    SwordHits(arm);

    EXPECT_EQ(enemy.Health(), health - Sword().damage);
    EXPECT_FALSE(enemy.isDead);
    EXPECT_TRUE(arm.IsCut());
    EXPECT_TRUE(Limb(enemy, "LowerArmL").IsCut()) << "the limb hanging from it counts as cut";
    EXPECT_EQ(arm.GetObject().Parent(), level->disconnectedParts.Get());
    // The limb must leave the enemy's own body and joint lists as well as its hierarchy, or code
    // walking those lists would still reach a part that no longer belongs to the enemy.
    EXPECT_EQ(std::count(enemy.Bodies().begin(), enemy.Bodies().end(), Ref<Rigidbody>(arm.Body())), 0);
    EXPECT_EQ(std::count(enemy.joints.begin(), enemy.joints.end(), Ref<ConfigurableJoint>(arm.GetComponent<ConfigurableJoint>())), 0);
    EXPECT_EQ(arm.Body()->Constraints(), FreezeNone);
    EXPECT_EQ(arm.GetComponent<ConfigurableJoint>(), nullptr) << "the cut takes the limb's joint, and with it its muscle, away";
    EXPECT_EQ(BloodObjects(), 1);
    EXPECT_EQ(PlaysOf("enemy/Damage"), 1u);

    EXPECT_FLOAT_EQ(world->GetTime().timeScale, JointController::SlowMotionScale);
    // The two waits bracket the end of slow motion: 0.96 s is just short of one second, 0.96 +
    // 0.06 = 1.02 s just past it.
    Seconds(0.96f);
    EXPECT_FLOAT_EQ(world->GetTime().timeScale, JointController::SlowMotionScale);
    Seconds(0.06f);
    EXPECT_FLOAT_EQ(world->GetTime().timeScale, 1.0f);
}

// A cut limb comes off whole: no joint holds it to what it was cut from, it flies off
// the blade, falls, and lies still on the ground a few seconds later.
TEST_F(EnemyHitsTest, ACutLimbKeepsNoJointToTheBodyFallsAndComesToRestOnTheGround) {
    // Enemy(0) is looked up anew on each pass: losing its head kills the first enemy and drops it
    // from the level's list, so the arm and the leg are taken from the one that moves up to index
    // 0.
    for (const char* name : {"Head", "UpperArmL", "UpperLegR"}) {
        SCOPED_TRACE(name);
        BaseEnemy& enemy = Enemy(0);
        JointController& limb = Limb(enemy, name);
        Rigidbody& body = *limb.Body();
        SwordHits(limb);
        ASSERT_TRUE(limb.IsCut());
        world->Frame(FrameSeconds());
        std::vector<ConfigurableJoint*> joints;
        for (const auto& root : world->Roots()) root->GetComponentsInChildren<ConfigurableJoint>(joints);
        for (const ConfigurableJoint* joint : joints) {
            // A joint can hold the limb from either side: as its own body, which the cut must end,
            // or as the connected body of a part further out, which is allowed if that part counts
            // as cut too.
            if (!joint->IsBuilt()) continue;
            EXPECT_NE(joint->Body(), &body) << "its joint to the stump still holds it";
            // Only the part hanging from it may stay on it, and that came off with it.
            if (joint->ConnectedBody() == &body) {
                EXPECT_TRUE(joint->GetComponent<JointController>()->IsCut()) << joint->GetObject().Name();
            }
        }
        Seconds(5.0f);
        EXPECT_LT(body.Position().y, 0.5f) << "it fell";
        EXPECT_GT(body.Position().y, 0.0f) << "onto the ground, not through it";
        EXPECT_LT(glm::length(body.Velocity()), 0.05f) << "and lies still";
        EXPECT_LT(glm::length(body.AngularVelocity()), 0.2f);
        EXPECT_LT(std::abs(body.Position().z), 2.0f) << "on the level's ground";
    }
}

TEST_F(EnemyHitsTest, TheFirstSlowMotionToEndRestoresNormalSpeedWhateverCameAfter) {
    SwordHits(Limb(Enemy(0), "UpperArmL"));
    Seconds(0.6f);
    // This blow lands at 0.6 s, so its own slow second would last until 1.6 s. The checks at 0.96
    // s and 1.02 s show that normal speed returns when the first blow's second is over.
    SwordHits(Limb(Enemy(1), "UpperArmL"));  // another enemy: its own gate
    EXPECT_EQ(Enemy(1).Health(), Enemy(1).StartingHealth() - 1);
    Seconds(0.36f);
    EXPECT_FLOAT_EQ(world->GetTime().timeScale, JointController::SlowMotionScale);
    Seconds(0.06f);
    EXPECT_FLOAT_EQ(world->GetTime().timeScale, 1.0f) << "the first run ended at 1.0 s";
}

TEST_F(EnemyHitsTest, TheEnemysHitGateCountsHalfASecondOfGameTimeAndOnlyBleedsMeanwhile) {
    BaseEnemy& enemy = Enemy(0);
    SwordHits(Limb(enemy, "UpperArmL"));
    const int health = enemy.Health();
    // Slow motion: 2.4 s of real time are only 0.48 s of game time.
    Seconds(0.4f);
    JointController& leg = Limb(enemy, "UpperLegR");
    // The gate belongs to the enemy, not to the limb, so a fresh leg is refused as well. Blood is
    // limited per limb, which is why arm and leg give two objects.
    SwordHits(leg);
    EXPECT_FALSE(leg.IsCut());
    EXPECT_EQ(enemy.Health(), health);
    EXPECT_EQ(BloodObjects(), 2) << "every sword contact bleeds, at most once per 0.3 s per limb";
    // At one fifth speed the first real second gives 0.2 s of game time, and the remaining 0.4 s
    // pass at full speed: about 0.6 s since the first blow, more than the gate's 0.5 s.
    Seconds(1.0f);  // normal speed again: the gate is long over
    SwordHits(leg);
    EXPECT_TRUE(leg.IsCut());
    EXPECT_EQ(enemy.Health(), health - 1);
}

TEST_F(EnemyHitsTest, AHeadShotKillsWhateverTheHealthAndCountsKillAndHeadShotRewards) {
    BaseEnemy& enemy = Enemy(0);
    const int health = enemy.Health();
    SwordHits(Limb(enemy, "Head"));
    EXPECT_TRUE(enemy.isDead);
    EXPECT_EQ(enemy.Health(), health) << "a head shot leaves health alone";
    EXPECT_EQ(GameValues::kills, 1);
    EXPECT_EQ(GameValues::softCurrency, 10);
    EXPECT_EQ(GameValues::headshots, 1);
    EXPECT_EQ(GameValues::headShotReward, 5);
    EXPECT_EQ(PlaysOf("enemy/Death"), 1u);
    EXPECT_EQ(PlaysOf("enemy/Damage"), 0u);
    EXPECT_TRUE(enemy.Puppet()->IsLimp());
    EXPECT_EQ(level->enemies.size(), 1u);
    EXPECT_FLOAT_EQ(world->GetTime().timeScale, JointController::SlowMotionScale);

    // A dead enemy's limbs only bleed (the dead kind), and its kill is counted once.
    Seconds(1.2f);
    JointController& arm = Limb(enemy, "UpperArmR");
    SwordHits(arm);
    EXPECT_FALSE(arm.IsCut());
    EXPECT_EQ(GameValues::kills, 1);
    EXPECT_EQ(LiveRoots("BloodDead"), 1);
}

TEST_F(EnemyHitsTest, DamageToZeroKillsWithTheDeathSoundAndGodModeMultipliesSwordDamage) {
    BaseEnemy& enemy = Enemy(0);
    const char* limbs[] = {"UpperArmL", "UpperArmR", "UpperLegL"};
    // A fresh limb for each point of health, as a blow takes one point; the starting health must
    // not exceed the three names listed. With 3, two blows play the damage sound and the last one
    // the death sound.
    for (int i = 0; i < enemy.StartingHealth(); ++i) {
        SwordHits(Limb(enemy, limbs[i]));
        Seconds(3.0f);
    }
    EXPECT_EQ(enemy.Health(), 0);
    EXPECT_TRUE(enemy.isDead);
    EXPECT_EQ(PlaysOf("enemy/Damage"), static_cast<std::size_t>(enemy.StartingHealth() - 1));
    EXPECT_EQ(PlaysOf("enemy/Death"), 1u);
    EXPECT_EQ(GameValues::headshots, 0);

    SwordController::GodMode = true;
    BaseEnemy& other = Enemy(0);  // the one left in the list
    SwordHits(Limb(other, "UpperLegL"));
    SwordController::GodMode = false;
    EXPECT_EQ(other.Health(), other.StartingHealth() - BaseEnemy::GodModeFactor);
    EXPECT_TRUE(other.isDead);
}

TEST_F(EnemyHitsTest, TheInstantKillLayerDeals50EachContactWithoutSlowMotionAndNotToTheDead) {
    Object& spikes = world->CreateObject("Spikes");
    spikes.SetLayer(JointController::InstaKillLayer);
    BaseEnemy& enemy = Enemy(0);
    JointController& leg = Limb(enemy, "LowerLegL");
    // Negative damage adds health. From a starting health of 3, say, the enemy stands at 53; the
    // first contact leaves 3 and the second -47, which kills.
    enemy.Damage(-JointController::InstaKillDamage);  // sturdier than one contact
    const int health = enemy.Health();
    Seconds(1.2f);
    Touch(leg, spikes);
    EXPECT_EQ(enemy.Health(), health - JointController::InstaKillDamage);
    EXPECT_FLOAT_EQ(world->GetTime().timeScale, 1.0f);
    EXPECT_FALSE(leg.IsCut());
    EXPECT_EQ(BloodObjects(), 0);
    // The leg is moved out of the body's hierarchy here without counting as cut, so the parent
    // object and IsCut() do not tell the same thing.
    EXPECT_EQ(leg.GetObject().Parent(), level->disconnectedParts.Get());
    Touch(leg, spikes);  // no gate: another 50
    EXPECT_EQ(enemy.Health(), health - 2 * JointController::InstaKillDamage);
    EXPECT_TRUE(enemy.isDead);
    // Taken after the death, so a third contact that counted the kill again would show.
    const int kills = GameValues::kills;
    Touch(leg, spikes);
    EXPECT_EQ(GameValues::kills, kills);
}

TEST_F(EnemyHitsTest, BloodObeysTheSwitchAndTheHitRulesDoNot) {
    UIDisabler::disableBlood = true;
    SwordHits(Limb(Enemy(0), "Head"));
    EXPECT_EQ(BloodObjects(), 0);
    EXPECT_EQ(GameValues::headshots, 1);
}

TEST_F(EnemyHitsTest, OneBlastPerEnemyAndNoneOnTheDead) {
    BaseEnemy& enemy = Enemy(0);
    const int health = enemy.Health();
    const float timer = enemy.timer;
    enemy.BarrelDamage(1);
    enemy.BarrelDamage(1);
    EXPECT_EQ(enemy.Health(), health - 1);
    EXPECT_FLOAT_EQ(enemy.timer, timer) << "a blast leaves the sword's gate alone";
    EXPECT_EQ(PlaysOf("enemy/Weee"), 1u);
    BaseEnemy& other = Enemy(1);
    SwordHits(Limb(other, "Head"));
    // The head shot has already counted the kill, so this blast must add neither a kill nor a
    // sound. Both totals stay at 1, each from a different enemy.
    other.BarrelDamage(4);
    EXPECT_EQ(GameValues::kills, 1);
    EXPECT_EQ(PlaysOf("enemy/Weee"), 1u);
}

} // namespace
} // namespace hf::game::test
