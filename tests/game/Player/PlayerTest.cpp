/*
 * Plays the hero's life in the booted scene: hits arrive through one of his body parts, and the
 * tests read back health, blood, haptics, sounds and the health bar. Timing is the main thread,
 * since the gates between hits count game time while the bar's hiding counts real time, and slow
 * motion is used to tell the two apart. Death, revival, finishing and standing up are driven by
 * direct calls or by raising the game's events. The fixture first waits until a hit can count, so
 * a test's first hit is not swallowed by the damage gate.
 */
#include "game/Player/Player.h"

#include "support/BootFixture.h"
#include "game/Enemies/HealthBar.h"
#include "game/Managers/GameManager.h"
#include "game/Player/CollisionDetection.h"
#include "game/Player/PlayerAnimator.h"
#include "engine/animation/Animator.h"
#include "game/Player/RotateHipsForward.h"
#include "game/UI/UIDisabler.h"
#include "engine/physics/HingeJoint.h"
#include "engine/ragdoll/RagdollPuppet.h"
#include "engine/scene/SkinnedMeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace hf::game::test {
namespace {

// The counter sits outside the fixture because the subscribed handler is a plain function with no
// object to write to. It outlives each test, so SetUp zeroes it.
int failRaises = 0;
void CountFail() { ++failRaises; }

class PlayerTest : public BootFixture {
protected:
    PlayerTest() : BootFixture(PhysicsFrames) {}
    void SetUp() override {
        BootFixture::SetUp();
        failRaises = 0;
        GameEvents::Fail.Subscribe(&CountFail);
        Seconds(1.1f);  // past the damage gate of a fresh hero
        part = Hero().GetObject().GetComponentInChildren<CollisionDetection>();
    }
    // The handler is removed here so that it does not stay subscribed to the static event and
    // count a later test's raise twice.
    void TearDown() override {
        GameEvents::Fail.Unsubscribe(&CountFail);
        BootFixture::TearDown();
    }
    CollisionDetection* part = nullptr;
};

TEST_F(PlayerTest, BootSceneHangsTheHeroFromTheSword) {
    Player& hero = Hero();
    ASSERT_NE(hero.weaponJoint->ConnectedBody(), nullptr);
    EXPECT_EQ(hero.weaponJoint->ConnectedBody(), &Sword().Rb());
    EXPECT_EQ(hero.health, 3);
    EXPECT_EQ(hero.startingHealth, 3);
    Seconds(1.0f);
    const Vec3 hips = hero.rotateHips->rb->Position();
    const Vec3 sword = Sword().Rb().Position();
    EXPECT_NEAR(glm::length(sword - hips), 1.1f, 0.1f) << "the hips stand 1.1 m below the hilt in the raised hand";
}

// At a time scale of 0.2 each real second is 0.2 s of game time. Had the gates counted real time,
// the hit at 1.1 s would already have cost health, so the health still at 2 there shows which
// clock is used.
TEST_F(PlayerTest, DamageAndBloodGatesCountGameTimeUnderSlowMotion) {
    Player& hero = Hero();
    world->GetTime().timeScale = 0.2f;
    const std::size_t playsBefore = Plays();
    part->DoDamage();
    EXPECT_EQ(hero.health, 2);
    EXPECT_EQ(LiveRoots("Blood"), 1);
    EXPECT_EQ(vibration->Requests().size(), 1u);
    EXPECT_EQ(Plays(), playsBefore + 1);

    Seconds(0.5f);  // 0.1 s of game time: inside both gates
    part->DoDamage();
    EXPECT_EQ(hero.health, 2);
    EXPECT_EQ(vibration->Requests().size(), 1u);

    Seconds(0.6f);  // 0.22 s of game time: past the blood gate only
    // The haptic request comes with the blood and not with the damage, so this hit adds a second
    // request while health and the clip count stay as they were.
    part->DoDamage();
    EXPECT_EQ(hero.health, 2);
    EXPECT_EQ(vibration->Requests().size(), 2u);
    EXPECT_EQ(Plays(), playsBefore + 1) << "a gated hit plays no clip";

    Seconds(4.0f);  // 1.02 s of game time since the accepted hit
    part->DoDamage();
    EXPECT_EQ(hero.health, 1);
}

TEST_F(PlayerTest, DeathHappensOnceAndTheBarHidesOneRealSecondLater) {
    Player& hero = Hero();
    // Two accepted hits take health from 3 to 1. Each wait of 1.05 s outlasts the damage gate, so
    // the next hit counts and the third one kills.
    for (int hit = 0; hit < 2; ++hit) {
        part->DoDamage();
        Seconds(1.05f);
    }
    world->GetTime().timeScale = 0.2f;
    // The win flag is set beforehand so that the check below proves the death clears it.
    GameManager::isWon = true;
    const std::size_t playsBefore = Plays();
    part->DoDamage();
    EXPECT_TRUE(hero.isDead);
    EXPECT_FALSE(GameManager::isWon) << "a death is never a win";
    EXPECT_EQ(hero.health, 0);
    EXPECT_EQ(failRaises, 1);
    EXPECT_EQ(Plays(), playsBefore + 1) << "only the death clip";
    EXPECT_EQ(hero.puppet->muscleWeight, 0);
    EXPECT_EQ(hero.meshRenderer->SharedMaterial(), hero.grayMaterial);
    EXPECT_FALSE(Sword().active);
    EXPECT_TRUE(hero.canCollide);

    Canvas& bar = *hero.healthBar->HPCanvas;
    EXPECT_EQ(hero.healthBar->slider->fillAmount, 0);
    // Time still runs at 0.2, so the 1.1 s waited here is only 0.22 s of game time. The bar being
    // hidden by then shows that its delay follows real time.
    Seconds(0.9f);
    EXPECT_TRUE(bar.Enabled());
    Seconds(0.2f);
    EXPECT_FALSE(bar.Enabled());

    const std::size_t hapticsAfterDeath = vibration->Requests().size();
    // This is 1.2 s of game time, enough to open both gates, so only the death can be what stops
    // the damage and the haptics. The single blood object also shows that the earlier ones have
    // gone by now.
    Seconds(6.0f);
    part->DoDamage();
    EXPECT_EQ(LiveRoots("Blood"), 1) << "blood still comes after death";
    EXPECT_EQ(vibration->Requests().size(), hapticsAfterDeath) << "but no haptics";
    EXPECT_EQ(hero.health, 0);
    EXPECT_EQ(failRaises, 1);
}

TEST_F(PlayerTest, RefreshRevivesTheHeroAndEndsSlowMotion) {
    Player& hero = Hero();
    // One health point left makes the next hit the fatal one without waiting through the damage
    // gate.
    hero.health = 1;
    part->DoDamage();
    ASSERT_TRUE(hero.isDead);
    // Without this wait the bar would still be shown, and finding it enabled after the refresh
    // would prove nothing.
    Seconds(1.1f);  // the hide has run
    world->GetTime().timeScale = 0.2f;
    GameEvents::RefreshLevel.Raise();
    EXPECT_FALSE(hero.isDead);
    EXPECT_FALSE(hero.finished);
    EXPECT_EQ(hero.health, hero.startingHealth);
    EXPECT_EQ(world->GetTime().timeScale, 1);
    EXPECT_EQ(hero.meshRenderer->SharedMaterial(), hero.defaultMaterial);
    EXPECT_TRUE(hero.healthBar->HPCanvas->Enabled());
    EXPECT_EQ(hero.healthBar->slider->fillAmount, 1);
    EXPECT_EQ(hero.puppet->state, PuppetState::Alive);
}

TEST_F(PlayerTest, GodModeAndTheFinishBlockDamage) {
    Player& hero = Hero();
    SwordController::GodMode = true;
    part->DoDamage();
    EXPECT_EQ(hero.health, 3);
    EXPECT_EQ(LiveRoots("Blood"), 0);
    EXPECT_TRUE(vibration->Requests().empty());

    // No time passes between the two hits, so the blood seen after the second also shows that a
    // hit blocked by god mode does not start the blood gate.
    SwordController::GodMode = false;
    GameEvents::Deactivate.Raise();
    part->DoDamage();
    EXPECT_EQ(hero.health, 3);
    EXPECT_EQ(LiveRoots("Blood"), 1) << "a finished hero still bleeds";
}

// Haptics go with the blood: switching the blood off silences them too, while the hit itself still
// counts.
TEST_F(PlayerTest, BloodSwitchedOffStillCostsHealthWithoutHaptics) {
    UIDisabler::disableBlood = true;
    part->DoDamage();
    EXPECT_EQ(Hero().health, 2);
    EXPECT_EQ(LiveRoots("Blood"), 0);
    EXPECT_TRUE(vibration->Requests().empty());
}

// A hit picks its clip from this list, so an empty list has to skip the sound and still take the
// health.
TEST_F(PlayerTest, AnEmptyClipListPlaysNothing) {
    Hero().audioClips.clear();
    const std::size_t before = Plays();
    part->DoDamage();
    EXPECT_EQ(Hero().health, 2);
    EXPECT_EQ(Plays(), before);
}

TEST_F(PlayerTest, StandingUpIsRefusedWhileStuckOrDead) {
    Player& hero = Hero();
    Rigidbody& hips = *hero.rotateHips->rb;
    struct Case {
        const char* name;
        bool collided, cube, dead;
        int constraints;
    };
    for (const Case& c : {Case{"free", false, false, false, 120}, Case{"stuck in a wall", true, false, false, 8},
                          Case{"stuck in a cube", false, true, false, 8}, Case{"dead", false, false, true, 8}}) {
        // Each case starts again from the ragdoll constraints, the 8 that a refusal leaves in
        // place. Without this the 120 set by the free case would remain and the refused cases
        // would fail.
        hero.rotateHips->RagdollHips();
        Sword().collided = c.collided;
        Sword().collidedWithCube = c.cube;
        hero.isDead = c.dead;
        hero.Resurrect();
        EXPECT_EQ(hips.Constraints(), c.constraints) << c.name;
    }
}

TEST_F(PlayerTest, TriggersNameTheStandUpPoseAndTheVictory) {
    Player& hero = Hero();
    Animator& animator = *hero.GetPlayerAnimator().animator;
    const auto standUpTriggers = [&] {
        int set = 0;
        for (const char* name : {"Idle1", "Idle2", "Idle3"})
            if (animator.IsTriggerSet(name)) ++set;
        return set;
    };
    // The pose is drawn anew in each call, so several calls are made. No frame runs between them
    // to use up a trigger, so the old ones are cleared by hand before each count.
    for (int draw = 0; draw < 6; ++draw) {
        for (const char* name : {"Idle1", "Idle2", "Idle3"}) animator.ResetTrigger(name);
        hero.Resurrect();
        EXPECT_EQ(standUpTriggers(), 1) << "one stand-up pose per call";
    }
    GameEvents::FinishAnimation.Raise();
    EXPECT_TRUE(hero.finished);
    EXPECT_TRUE(animator.IsTriggerSet("Victory"));
}

} // namespace
} // namespace hf::game::test
