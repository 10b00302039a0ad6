#include "game/Props/Barrel.h"

#include <gtest/gtest.h>

#include "game/Enemies/BaseEnemy.h"
#include "game/GameValues.h"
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
        GameValues::ResetLevelValues();
        level = &world->CreateObject("Level");
        looseParts = &world->CreateObject("LooseParts", level);
        level->AddComponent<LevelManager>().disconnectedParts = looseParts;
    }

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
    const std::size_t pulses = vibration->Requests().size();
    Touch(barrel, SwordObject());
    ASSERT_TRUE(barrel.Exploded());
    EXPECT_EQ(vibration->Requests().size(), pulses + 1) << "one heavy pulse";
    EXPECT_EQ(NewPlays().back(), "sounds/props/Explosion.wav");
    EXPECT_FALSE(barrel.GetObject().FindChild("Whole")->ActiveSelf());
    EXPECT_TRUE(barrel.GetObject().FindChild("Pieces")->ActiveSelf());
    EXPECT_FALSE(nearGlass.GetComponent<BoxCollider>()->Enabled()) << "the first glass wall found shatters";
    EXPECT_TRUE(farGlass.GetComponent<BoxCollider>()->Enabled()) << "one glass wall per blast";
    Touch(barrel, SwordObject());
    EXPECT_EQ(vibration->Requests().size(), pulses + 1) << "a second touch does nothing";
}

// Two bodies 2 m off either side (nearer than the enemy standing behind the barrel, so within the 15 colliders that count),
// one with three colliders in range: both are thrown alike, and more sideways than up (the blast centre is lowered by the
// authored lift of 1, not by the blast mask's number).
TEST_F(ShippedPropsTest, ABlastThrowsEachBodyOnceAndDamagesEachEnemyOnce) {
    Barrel& barrel = *Place("templates/props/Barrel.json", Centre).GetComponent<Barrel>();
    Rigidbody& single = LooseBody(Centre + Vec3(2, 0, 0), 1);
    Rigidbody& triple = LooseBody(Centre - Vec3(2, 0, 0), 3);
    BaseEnemy& enemy = *Place("templates/enemies/Enemy.json", Centre + Vec3(0, -1.2f, 2.5f)).GetComponent<BaseEnemy>();
    Seconds(0.1f);
    const int health = enemy.Health();
    ASSERT_GT(health, 0);

    Touch(barrel, SwordObject());
    Seconds(0.06f);
    const Vec3 right = single.Velocity();
    const Vec3 left = triple.Velocity();
    EXPECT_GT(right.x, 0.5f);
    EXPECT_NEAR(-left.x, right.x, 0.05f * right.x) << "three colliders, one push";
    EXPECT_GT(right.y, 0);
    EXPECT_LT(right.y, right.x) << "an authored lift, not the mask's number";
    EXPECT_TRUE(enemy.isDead) << "3 health and 4 damage";
    EXPECT_EQ(GameValues::kills, 1);
}

TEST_F(ShippedPropsTest, OnlyTheSwordBreaksAWoodenBoxIntoTheLevelsLooseParts) {
    WoodenBox& box = *Place("templates/props/WoodenBox.json", Centre).GetComponent<WoodenBox>();
    BoxCollider& whole = *box.GetComponent<BoxCollider>();
    Object& plank = *box.GetObject().FindChild("Plank1");
    world->Frame(FrameSeconds());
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
