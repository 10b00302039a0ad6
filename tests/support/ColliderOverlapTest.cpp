/*
 * Checks OverlapDepth against distances worked out by hand for each pairing of boxes and spheres,
 * and checks that a capsule is refused. The helpers place colliders in one world that never runs a
 * frame, so the numbers come from the transforms as set. Each helper call adds another object, but
 * only the two colliders handed over are measured.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/ColliderOverlap.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace hf::test {
namespace {

class ColliderOverlapTest : public ::testing::Test {
protected:
    BoxCollider& Box(Vec3 at, Vec3 size, float turnDegrees = 0) {
        Object& object = world.CreateObject("Box");
        object.GetTransform().SetPositionAndRotation(at, math::FromEuler(Vec3(0, 0, turnDegrees)));
        BoxCollider& box = object.AddComponent<BoxCollider>();
        box.size = size;
        return box;
    }
    SphereCollider& Sphere(Vec3 at, float radius) {
        Object& object = world.CreateObject("Sphere");
        object.GetTransform().SetPosition(at);
        SphereCollider& sphere = object.AddComponent<SphereCollider>();
        sphere.radius = radius;
        return sphere;
    }
    World world;
};

TEST_F(ColliderOverlapTest, MeasuresHowDeepBoxesAndSpheresOverlapAndHowFarApartTheyStand) {
    const BoxCollider& blade = Box(Vec3(0), Vec3(0.1f, 1, 0.1f));
    EXPECT_NEAR(OverlapDepth(blade, Box(Vec3(0.15f, 0, 0), Vec3(0.3f, 0.3f, 0.3f))), 0.05f, 1e-5f);
    // Half widths 0.05 + 0.15 less the 0.5 between the centres: a gap of 0.3 comes out negative.
    EXPECT_NEAR(OverlapDepth(blade, Box(Vec3(0.5f, 0, 0), Vec3(0.3f, 0.3f, 0.3f))), -0.3f, 1e-5f);
    // Turned 45 degrees a 0.2 m cube reaches 0.141 m from its centre along x.
    EXPECT_NEAR(OverlapDepth(blade, Box(Vec3(0.17f, 0, 0), Vec3(0.2f, 0.2f, 0.2f), 45)), 0.0214f, 1e-3f);
    EXPECT_NEAR(OverlapDepth(blade, Sphere(Vec3(0, 0.55f, 0), 0.1f)), 0.05f, 1e-5f);
    // The nearest point is the blade's edge at (0.05, 0.5), 0.2 away along both x and y, so the
    // result is about 0.1 - 0.283 = -0.183.
    EXPECT_NEAR(OverlapDepth(Sphere(Vec3(0.25f, 0.7f, 0), 0.1f), blade), 0.1f - glm::length(Vec2(0.2f, 0.2f)), 1e-5f);
    EXPECT_GT(OverlapDepth(blade, Sphere(Vec3(0, 0.2f, 0), 0.02f)), 0.02f) << "a sphere inside the box";
    EXPECT_NEAR(OverlapDepth(Sphere(Vec3(0), 0.1f), Sphere(Vec3(0.15f, 0, 0), 0.1f)), 0.05f, 1e-5f);
}

TEST_F(ColliderOverlapTest, RefusesShapesItDoesNotMeasure) {
    Object& object = world.CreateObject("Capsule");
    const CapsuleCollider& capsule = object.AddComponent<CapsuleCollider>();
    // The sphere can be measured, so the capsule alone causes the throw.
    EXPECT_THROW(OverlapDepth(capsule, Sphere(Vec3(0), 0.1f)), std::invalid_argument);
}

} // namespace
} // namespace hf::test
