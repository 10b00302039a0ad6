#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Weapons/WeaponSwitcher.h"
#include "support/BootFixture.h"
#include "support/ShippedContent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/scene/MeshRenderer.h"

namespace hf::test {
namespace {

// World-space box around what a mesh renderer draws.
Bounds BoundsOf(const MeshRenderer& mesh) {
    Bounds bounds;
    if (mesh.kind == PrimitiveKind::Convex) {
        for (const Vec3& point : mesh.convexPoints) bounds.Add(Vec3(mesh.WorldMatrix() * Vec4(point, 1)));
        return bounds;
    }
    Vec3 half = mesh.size * 0.5f;
    if (mesh.kind == PrimitiveKind::Sphere) half = Vec3(half.x);
    if (mesh.kind == PrimitiveKind::Capsule || mesh.kind == PrimitiveKind::Cylinder) half.z = half.x;
    bounds.AddBox(mesh.WorldMatrix(), Vec3(0), half);
    return bounds;
}

// The meshes of the parts whose names start with `prefix`.
Bounds PartBounds(const Object& model, const std::string& prefix, int& parts) {
    std::vector<MeshRenderer*> meshes;
    model.GetComponentsInChildren(meshes, true);
    Bounds bounds;
    parts = 0;
    for (const MeshRenderer* mesh : meshes) {
        if (!mesh->GetObject().Name().starts_with(prefix)) continue;
        bounds.Add(BoundsOf(*mesh));
        ++parts;
    }
    return bounds;
}

// Along the blade, from the hand (the weapon's origin, where the grip hinge holds it)
// toward the tip: the weapon's long axis and its sign.
struct BladeAxis {
    int axis;
    float sign;
    float Along(const Vec3& point) const { return point[axis] * sign; }
    float Near(const Bounds& bounds) const { return std::min(Along(bounds.min), Along(bounds.max)); }
    float Far(const Bounds& bounds) const { return std::max(Along(bounds.min), Along(bounds.max)); }
};

BladeAxis AxisOf(const Bounds& collider) {
    const Vec3 extent = collider.max - collider.min;
    const int axis = extent.x > extent.y ? 0 : 1;
    return {axis, std::abs(collider.max[axis]) > std::abs(collider.min[axis]) ? 1.0f : -1.0f};
}

class WeaponModelsTest : public ::testing::TestWithParam<std::string> {};

// Each model is drawn by parts that carry no collider: a blade that ends where the
// collider ends and keeps within its outline, a guard between blade and grip, and a grip
// with its pommel at the hand.
TEST_P(WeaponModelsTest, BladeGuardAndHiltSitWhereTheColliderAndTheHandAre) {
    ShippedContent content;
    const Object& weapon = content.Place(std::string("templates/weapons/") + GetParam() + ".json");
    const Object* model = weapon.FindChild("Visual");
    ASSERT_NE(model, nullptr);
    std::vector<Collider*> colliders;
    model->GetComponentsInChildren(colliders, true);
    EXPECT_TRUE(colliders.empty()) << "the model is only looked at; the physics keeps its own box";

    const Bounds collider = BoundsOfColliders(weapon);
    const BladeAxis axis = AxisOf(collider);
    int blades = 0, guards = 0, grips = 0, pommels = 0;
    const Bounds blade = PartBounds(*model, "Blade", blades);
    const Bounds guard = PartBounds(*model, "Guard", guards);
    const Bounds grip = PartBounds(*model, "Grip", grips);
    const Bounds pommel = PartBounds(*model, "Pommel", pommels);
    ASSERT_GT(blades * guards * grips * pommels, 0) << "blade, guard, grip and pommel";

    EXPECT_NEAR(axis.Far(blade), axis.Far(collider), 0.02f) << "the blade is as long as what it hits";
    const int across = 1 - axis.axis;
    EXPECT_GE(blade.min[across], collider.min[across] - 0.015f);
    EXPECT_LE(blade.max[across], collider.max[across] + 0.015f);

    EXPECT_LE(axis.Near(grip), 0.0f) << "the grip runs through the hand";
    EXPECT_GE(axis.Far(grip), 0.0f) << "the grip runs through the hand";
    EXPECT_LT(axis.Far(pommel), axis.Far(grip)) << "the pommel ends the grip on the hand's side";
    EXPECT_LT(axis.Near(pommel), axis.Near(grip) + 0.01f);
    EXPECT_GT(axis.Near(guard), axis.Near(grip)) << "the guard stands between grip and blade";
    EXPECT_LT(axis.Far(guard), axis.Near(blade) + 0.6f * (axis.Far(blade) - axis.Near(blade)));
}

INSTANTIATE_TEST_SUITE_P(Shipped, WeaponModelsTest, ::testing::ValuesIn(ShippedWeaponTypes()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace hf::test

namespace hf::game::test {
namespace {

class WeaponGripTest : public BootFixture {
protected:
    WeaponGripTest() : BootFixture(PhysicsFrames) {}
};

// The hinge that carries the sword holds it at the hero's hand: that point lies on the
// grip of every model the sword can show.
TEST_F(WeaponGripTest, TheHeroesHandHoldsEveryModelByItsGrip) {
    const HingeJoint& grip = *Hero().weaponJoint;
    ASSERT_EQ(grip.ConnectedBody(), &Sword().Rb());
    const Vec3 hand = Vec3(grip.GetTransform().LocalToWorld() * Vec4(grip.anchor, 1));
    const std::vector<std::string> weapons = hf::test::ShippedWeaponTypes();
    ASSERT_FALSE(weapons.empty());
    for (const std::string& weapon : weapons) {
        const Object* model = Sword().GetObject().FindChild(weapon + "/Visual/Grip");
        ASSERT_NE(model, nullptr) << weapon;
        const MeshRenderer& cylinder = *model->GetComponent<MeshRenderer>();
        ASSERT_EQ(cylinder.kind, PrimitiveKind::Cylinder) << weapon;
        const Vec3 onGrip = Vec3(glm::inverse(cylinder.WorldMatrix()) * Vec4(hand, 1));
        EXPECT_LE(std::abs(onGrip.y), cylinder.size.y * 0.5f) << weapon << ": along the grip";
        EXPECT_LE(glm::length(Vec2(onGrip.x, onGrip.z)), cylinder.size.x) << weapon << ": around the grip";
    }
}

// Whether it was the saved choice when the level was built or was chosen in the shop while
// the hero stood in the lobby, every weapon comes to rest held as the default sword is:
// upright in the raised hand, the blade running on from the grip.
class WeaponRestTest : public BootFixture, public testing::WithParamInterface<std::string> {
protected:
    WeaponRestTest() : BootFixture(PhysicsFrames) {}
    void SetUp() override {
        const std::vector<std::string> weapons = hf::test::ShippedWeaponTypes();
        number = static_cast<int>(std::find(weapons.begin(), weapons.end(), GetParam()) - weapons.begin());
        prefs->SetString(Key, "{\"selectedWeapon\":" + std::to_string(number) + "}");
        BootFixture::SetUp();
    }

    // How far the line from the hero's hand to the middle of what the shown weapon hits
    // with leans from straight up, after the weapon has had time to settle.
    float LeanAtRest() {
        Seconds(2.0f);
        const HingeJoint& grip = *Hero().weaponJoint;
        const Vec3 hand = Vec3(grip.GetTransform().LocalToWorld() * Vec4(grip.anchor, 1));
        std::vector<Collider*> colliders;
        Sword().GetObject().GetComponentsInChildren(colliders);
        hf::test::Bounds blade;
        for (const Collider* collider : colliders)
            if (!collider->isTrigger) blade.Add(hf::test::BoundsOf(*collider));
        const Vec3 up = glm::normalize((blade.min + blade.max) * 0.5f - hand);
        return glm::degrees(std::acos(std::clamp(up.y, -1.0f, 1.0f)));
    }

    int number = 0;
};

TEST_P(WeaponRestTest, RestsUprightInTheHandLikeTheDefaultSword) {
    ASSERT_EQ(WeaponSwitcher::Instance()->currentlySelectedWeapon, number);
    EXPECT_LT(LeanAtRest(), 15.0f) << "as the level was built";
    WeaponSwitcher::Instance()->SwitchWeapon(0, true);
    LeanAtRest();
    WeaponSwitcher::Instance()->SwitchWeapon(number, true);
    EXPECT_LT(LeanAtRest(), 15.0f) << "chosen in the shop";
}

INSTANTIATE_TEST_SUITE_P(Shipped, WeaponRestTest, ::testing::ValuesIn(hf::test::ShippedWeaponTypes()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace hf::game::test
