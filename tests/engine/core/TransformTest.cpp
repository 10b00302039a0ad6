/*
 * Checks Euler angle conversion and how parenting changes a Transform's pose. Comparisons allow a
 * small tolerance because rotations go through floating-point trigonometry.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace hf::test {
namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(Transform, EulerRoundTripsInto0To360) {
    // Results come back in 0 to 360, so -10 reads as 350 and 370 as 10. Every x angle here stays
    // clear of 90, where y and z turn about the same axis and could not be recovered separately.
    const std::vector<std::pair<Vec3, Vec3>> cases = {
        {{0, 0, 0}, {0, 0, 0}},       {{10, 20, 30}, {10, 20, 30}},   {{-10, -20, -30}, {350, 340, 330}},
        {{0, 90, 0}, {0, 90, 0}},     {{45, 180, 270}, {45, 180, 270}}, {{80, 370, 0}, {80, 10, 0}},
    };
    for (const auto& [in, out] : cases) ExpectNear(math::ToEuler(math::FromEuler(in)), out);
}

TEST(Transform, EulerAppliesZThenXThenY) {
    // z 90 turns +x to +y; x 90 then turns +y to +z; y 90 then turns +z to +x.
    ExpectNear(math::FromEuler({90, 90, 90}) * Vec3(1, 0, 0), {1, 0, 0});
    ExpectNear(math::FromEuler({0, 0, 90}) * Vec3(1, 0, 0), {0, 1, 0});
    ExpectNear(math::FromEuler({90, 0, 90}) * Vec3(1, 0, 0), {0, 0, 1});
}

TEST(Transform, ParentingKeepsOrResetsWorldPose) {
    World world;
    Object& parent = world.CreateObject("parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetEulerAngles({0, 0, 90});
    Object& child = world.CreateObject("child");
    child.GetTransform().SetPosition({1, 2, 3});

    // Keeping the world pose means computing a new local one: (1, 2, 3) - (10, 0, 0) = (-9, 2, 3),
    // turned back by 90 about z, gives (2, 9, 3).
    child.SetParent(&parent, true);
    ExpectNear(child.GetTransform().Position(), {1, 2, 3});
    ExpectNear(child.GetTransform().LocalPosition(), {2, 9, 3});

    // Without keeping the world pose the local numbers stay as they are, so (2, 9, 3) becomes the
    // world position.
    child.SetParent(nullptr, false);
    ExpectNear(child.GetTransform().Position(), {2, 9, 3});

    child.SetParent(&parent, false);
    // Moving the parent carries the child along: local (2, 9, 3) turned by +90 about z is (-9, 2,
    // 3), now around the origin.
    parent.GetTransform().SetPosition({0, 0, 0});
    ExpectNear(child.GetTransform().Position(), {-9, 2, 3});
    ExpectNear(child.GetTransform().EulerAngles(), {0, 0, 0});  // local -90 kept under a +90 parent
}

} // namespace
} // namespace hf::test
