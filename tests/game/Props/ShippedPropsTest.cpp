/*
 * Places shipped props from their JSON templates in a running world and checks what the sword's
 * touch does to them compared with touches by other objects. SetUp builds the level and the object
 * that loose parts go to, so props can be placed only after it. Each test puts its props around
 * Centre, lets the world run for a moment, makes contacts through Touch, and then reads the
 * outcome from colliders, bodies, vibration requests, sounds and GameValues.
 */
#include "game/Props/Barrel.h"

#include <cmath>

#include <gtest/gtest.h>

#include "game/Enemies/BaseEnemy.h"
#include "game/Data/GameValues.h"
#include "game/Managers/LevelManager.h"
#include "game/Props/GlassWall.h"
#include "game/Props/WoodenBox.h"
#include "support/PropsFixture.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace hf::game::test {
namespace {

// Shipped props in a level of their own at x = 30, away from the boot scene.
class ShippedPropsTest : public PropsFixture {
protected:
    static inline const Vec3 Centre{30, 5, 0};

    void SetUp() override {
        PropsFixture::SetUp();
        // GameValues is static and outlives a test. The kill count of exactly 1 expected after the
        // blast holds only if counting starts from zero.
        GameValues::ResetLevelValues();
        level = &world->CreateObject("Level");
        looseParts = &world->CreateObject("LooseParts", level);
        // The planks of a broken box are expected under this object, so the manager gets it before
        // any prop is placed.
        level->AddComponent<LevelManager>().disconnectedParts = looseParts;
    }

    // The template is dereferenced straight away, so the path must name one that loads. The
    // rotation is the identity, with w first.
    Object& Place(const char* path, const Vec3& at) {
        return world->Instantiate(*world->GetSystem<Assets>().Load<Template>(path), level, at, Quat(1, 0, 0, 0));
    }

    // A loose body without gravity on the props layer, made of `colliders` boxes.
    Rigidbody& LooseBody(const Vec3& at, int colliders) {
        Object& object = world->CreateObject("Loose", level);
        object.SetLayer(15);
        object.GetTransform().SetPosition(at);
        Rigidbody& body = object.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        // Each part is a 0.2 box set 0.1 above the one before, so three parts sit at 0, 0.1 and
        // 0.2. They stay close together, and a blast reaches all of them at about the same
        // distance.
        for (int i = 0; i < colliders; ++i) {
            Object& part = world->CreateObject("Part", &object);
            part.SetLayer(15);
            part.GetTransform().SetLocalPosition(Vec3(0, 0.1f * static_cast<float>(i), 0));
            part.AddComponent<BoxCollider>().size = Vec3(0.2f);
        }
        return body;
    }

    Object* level = nullptr;
    Object* looseParts = nullptr;
};

TEST_F(ShippedPropsTest, OnlyTheSwordSetsABarrelOffOnceAndItShattersOneGlassWall) {
    Barrel& barrel = *Place("templates/props/Barrel.json", Centre).GetComponent<Barrel>();
    GlassWall& nearGlass = *Place("templates/props/GlassWall.json", Centre + Vec3(0, 0, 1.5f)).GetComponent<GlassWall>();
    GlassWall& farGlass = *Place("templates/props/GlassWall.json", Centre + Vec3(0, 0, 2.5f)).GetComponent<GlassWall>();
    world->Frame(FrameSeconds());
    Touch(barrel, *heroPart);
    Touch(barrel, *stranger);
    EXPECT_FALSE(barrel.Exploded());
    // The baseline is taken after the two harmless touches, so only pulses caused by the sword
    // count.
    const std::size_t pulses = vibration->Requests().size();
    Touch(barrel, SwordObject());
    ASSERT_TRUE(barrel.Exploded());
    EXPECT_EQ(vibration->Requests().size(), pulses + 1) << "one heavy pulse";
    EXPECT_EQ(NewPlays().back(), "sounds/props/Explosion.wav");
    EXPECT_FALSE(barrel.GetObject().FindChild("Whole")->ActiveSelf());
    EXPECT_TRUE(barrel.GetObject().FindChild("Pieces")->ActiveSelf());
    EXPECT_FALSE(nearGlass.GetComponent<BoxCollider>()->Enabled()) << "the first glass wall found shatters";
    EXPECT_TRUE(farGlass.GetComponent<BoxCollider>()->Enabled()) << "one glass wall per blast";
    // The count must still be the baseline plus one: a barrel that has gone off ignores the sword.
    Touch(barrel, SwordObject());
    EXPECT_EQ(vibration->Requests().size(), pulses + 1) << "a second touch does nothing";
}

// Two bodies 2 m off either side (nearer than the enemy standing behind the barrel, so within the 15 colliders that count),
// one with three colliders in range: the blast mask's number lowers the blast's centre so far that both go straight up,
// the one with three colliders three times as fast; the enemy is damaged once.
TEST_F(ShippedPropsTest, ABlastThrowsBodiesUpOncePerColliderAndDamagesEachEnemyOnce) {
    Barrel& barrel = *Place("templates/props/Barrel.json", Centre).GetComponent<Barrel>();
    Rigidbody& single = LooseBody(Centre + Vec3(2, 0, 0), 1);
    Rigidbody& triple = LooseBody(Centre - Vec3(2, 0, 0), 3);
    // The enemy is 1.2 lower and 2.5 behind, about 2.77 away, and so farther than the bodies at 2.
    BaseEnemy& enemy = *Place("templates/enemies/Enemy.json", Centre + Vec3(0, -1.2f, 2.5f)).GetComponent<BaseEnemy>();
    Seconds(0.1f);
    const int health = enemy.Health();
    // An enemy without health at the start would make the later check of its death meaningless.
    ASSERT_GT(health, 0);

    Touch(barrel, SwordObject());
    Seconds(0.06f);
    const Vec3 once = single.Velocity();
    const Vec3 thrice = triple.Velocity();
    EXPECT_GT(once.y, 0.5f);
    EXPECT_LT(std::abs(once.x), 0.01f * once.y) << "straight up, not sideways";
    // With a single push of 5 upward, the triple body must reach 14.5 to 15.5.
    EXPECT_NEAR(thrice.y, 3 * once.y, 0.1f * once.y) << "one push per collider in range";
    EXPECT_TRUE(enemy.isDead) << "3 health and 4 damage, once";
    EXPECT_EQ(GameValues::kills, 1);
}

TEST_F(ShippedPropsTest, OnlyTheSwordBreaksAWoodenBoxIntoTheLevelsLooseParts) {
    WoodenBox& box = *Place("templates/props/WoodenBox.json", Centre).GetComponent<WoodenBox>();
    BoxCollider& whole = *box.GetComponent<BoxCollider>();
    // The plank is looked up while it is still a child of the box. Once the box breaks it hangs
    // under the loose parts, where this search would not find it.
    Object& plank = *box.GetObject().FindChild("Plank1");
    world->Frame(FrameSeconds());
    // Drops the sounds played so far. NewPlays returns just those since its last call, so the
    // knock and the break are each counted as one.
    NewPlays();
    Touch(box, *heroPart);
    EXPECT_TRUE(whole.Enabled()) << "the body only knocks";
    EXPECT_EQ(NewPlays().size(), 1u);
    Seconds(0.6f);
    Touch(box, SwordObject());
    EXPECT_FALSE(whole.Enabled());
    EXPECT_EQ(plank.Parent(), looseParts);
    EXPECT_FALSE(plank.GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_TRUE(plank.GetComponent<BoxCollider>()->Enabled());
    EXPECT_EQ(NewPlays().size(), 1u);
}

} // namespace
} // namespace hf::game::test
