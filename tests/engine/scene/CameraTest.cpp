/*
 * Checks how a camera maps between world and screen, and how a camera rig moves toward a target.
 * The fixture puts one camera at (0, 2, -10), unrotated, so expected pixels and depths can be
 * worked out by hand. The rig tests each build their own world and advance it with Frame, except
 * the last, which calls Snap and runs no frame. Positions are compared per component with a
 * tolerance, and directions by a dot product close to 1.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/scene/CameraRig.h"
#include "engine/core/Screen.h"

namespace hf::test {
namespace {

void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        cameraObject.GetTransform().SetPosition({0, 2, -10});
    }

    World world;
    Object& cameraObject = world.CreateObject("Camera");
    Camera& camera = cameraObject.AddComponent<Camera>();
};

TEST_F(CameraTest, CentreOfViewMapsToScreenCentreAtItsDistance) {
    // The point lies straight ahead of the camera, so it lands mid-screen; z is the distance along
    // the view, 5 - (-10) = 15.
    const Vec3 screen = camera.WorldToScreen({0, 2, 5});
    ExpectNear(screen, {Screen::DefaultWidth / 2.0f, Screen::DefaultHeight / 2.0f, 15}, 1e-2f);
}

TEST_F(CameraTest, ScreenAxesFollowWorldRightAndUp) {
    const Vec3 right = camera.WorldToScreen({1, 2, 0});
    const Vec3 up = camera.WorldToScreen({0, 3, 0});
    EXPECT_GT(right.x, Screen::DefaultWidth / 2.0f);
    EXPECT_NEAR(right.y, Screen::DefaultHeight / 2.0f, 1e-2f);
    EXPECT_GT(up.y, Screen::DefaultHeight / 2.0f);
    EXPECT_NEAR(up.x, Screen::DefaultWidth / 2.0f, 1e-2f);
    // The top edge of the view: half the vertical field of view above the axis.
    const float halfHeight = std::tan(glm::radians(camera.fieldOfView / 2)) * 10;
    // The factor 10 in halfHeight is the distance from the camera at z = -10 to the plane z = 0,
    // so a changed fixture position needs a changed factor.
    EXPECT_NEAR(camera.WorldToScreen({0, 2 + halfHeight, 0}).y, Screen::DefaultHeight, 0.5f);
}

TEST_F(CameraTest, WorldToScreenAndBackIsARoundTrip) {
    const Quat turns[] = {Quat(1, 0, 0, 0), math::FromEuler({20, 0, 0}), math::FromEuler({-10, 35, 5})};
    const Vec3 points[] = {{0, 0, 0}, {3, -1, 2}, {-2.5f, 4, 8}};
    for (const Quat& turn : turns) {
        cameraObject.GetTransform().SetRotation(turn);
        for (const Vec3& point : points) {
            const Vec3 screen = camera.WorldToScreen(point);
            ExpectNear(camera.ScreenToWorld(screen), point, 1e-3f);
        }
    }
}

TEST_F(CameraTest, ScreenSizeComesFromTheScreenSystem) {
    world.GetSystem<Screen>().SetSize(800, 600);
    world.GetSystem<Screen>().SetSize(0, 600);  // refused
    // The refused call must leave both dimensions as they were, so the aspect is still 800 / 600,
    // about 1.333.
    EXPECT_FLOAT_EQ(camera.Aspect(), 800.0f / 600.0f);
    const Vec3 corner = camera.ScreenToWorld({800, 600, 10});
    ExpectNear(camera.WorldToScreen(corner), {800, 600, 10}, 1e-2f);
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledMainCamera) {
    // The helper opts out through its flag. The second camera never sets the flag yet is found
    // later, so a new camera counts as main by default.
    Object& helper = world.CreateObject("UiCamera");
    helper.AddComponent<Camera>().main = false;
    Object& second = world.CreateObject("Second");
    Camera& secondCamera = second.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(world), &camera);
    // The two cameras drop out in different ways: this one through its component, the second
    // through its whole object. With both gone the result is null, so callers must check it.
    camera.SetEnabled(false);
    EXPECT_EQ(Camera::Main(world), &secondCamera);
    second.SetActive(false);
    EXPECT_EQ(Camera::Main(world), nullptr);
}

TEST(CameraRigTest, FollowsWithOffsetAndTurnsTowardTheLookTarget) {
    World world;
    Object& target = world.CreateObject("Hero");
    target.GetTransform().SetPosition({5, 1, 0});
    CameraRig& rig = world.CreateObject("Rig").AddComponent<CameraRig>();
    rig.follow = &target;
    rig.lookAt = &target;
    rig.offset = {0, 2, -10};
    world.Frame(0.1f);
    const Vec3 partWay = rig.GetTransform().Position();
    // One 0.1 s frame must move the rig part of the way from x = 0 to x = 5, neither standing
    // still nor jumping.
    EXPECT_GT(partWay.x, 0.5f);
    EXPECT_LT(partWay.x, 4.5f);
    // Sixty steps of 0.05 s give 3 s to settle at target plus offset: (5, 1, 0) + (0, 2, -10) =
    // (5, 3, -10).
    for (int i = 0; i < 60; ++i) world.Frame(0.05f);
    ExpectNear(rig.GetTransform().Position(), {5, 3, -10}, 1e-2f);
    // The direction from the settled rig to the target: (5, 1, 0) - (5, 3, -10) = (0, -2, 10).
    const Vec3 toTarget = glm::normalize(Vec3(0, -2, 10));
    EXPECT_GT(glm::dot(rig.GetTransform().Forward(), toTarget), 0.9999f);
    EXPECT_NEAR(rig.GetTransform().Right().y, 0, 1e-3f);  // no roll
    target.GetTransform().SetPosition({-3, 1, 0});  // it keeps following
    for (int i = 0; i < 60; ++i) world.Frame(0.05f);
    ExpectNear(rig.GetTransform().Position(), {-3, 3, -10}, 1e-2f);
}

TEST(CameraRigTest, ZeroSmoothingSnapsAndAGoneTargetLeavesTheRigInPlace) {
    World world;
    Object& target = world.CreateObject("Hero");
    target.GetTransform().SetPosition({1, 1, 1});
    CameraRig& rig = world.CreateObject("Rig").AddComponent<CameraRig>();
    rig.follow = &target;
    rig.followSmoothing = 0;
    world.Frame(0.02f);
    // No offset is set here, so this also pins the default one: (1, 1, 1) + (0, 0, -10) = (1, 1,
    // -9).
    ExpectNear(rig.GetTransform().Position(), {1, 1, -9}, 1e-5f);
    // The test does not clear rig.follow, so the rig itself has to notice that its target has
    // gone.
    world.Destroy(target);
    world.Frame(0.02f);
    world.Frame(0.02f);
    ExpectNear(rig.GetTransform().Position(), {1, 1, -9}, 1e-5f);
}

TEST(CameraRigTest, SnapGoesStraightToItsPlaceAndLooksAtTheTargetLevel) {
    World world;
    Object& target = world.CreateObject("Hero");
    target.GetTransform().SetPosition({5, 1, 0});
    CameraRig& rig = world.CreateObject("Rig").AddComponent<CameraRig>();
    // The rig starts far away and tilted on every axis, so a Snap that kept part of the old
    // rotation would fail the level check on Right().y.
    rig.GetTransform().SetPositionAndRotation({-20, 9, -4}, math::FromEuler(Vec3(30, -40, 25)));
    rig.follow = &target;
    rig.lookAt = &target;
    rig.offset = {0, 2, -10};
    rig.Snap();
    ExpectNear(rig.GetTransform().Position(), {5, 3, -10}, 1e-4f);
    EXPECT_GT(glm::dot(rig.GetTransform().Forward(), glm::normalize(Vec3(0, -2, 10))), 0.9999f);
    EXPECT_NEAR(rig.GetTransform().Right().y, 0, 1e-4f);
}

} // namespace
} // namespace hf::test
