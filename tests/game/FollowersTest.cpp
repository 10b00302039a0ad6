// The two followers of the game: Follow sticks to its target's position, HipsOffset
// chases the hips at a bounded distance per frame.
#include <gtest/gtest.h>

#include "game/Follow.h"
#include "game/Player/HipsOffset.h"
#include "engine/core/World.h"

namespace hf::game {
namespace {

TEST(Follow, KeepsTheTargetsWorldPositionEveryFrameAndItsOwnRotation) {
    World world;
    Object& parent = world.CreateObject("Parent");
    parent.GetTransform().SetPosition({5, 0, 0});
    Object& target = world.CreateObject("Target", &parent);
    Object& follower = world.CreateObject("Follower");
    follower.GetTransform().SetEulerAngles({0, 0, 30});
    follower.AddComponent<Follow>().targetTransform = &target;
    for (int frame = 1; frame <= 3; ++frame) {
        target.GetTransform().SetLocalPosition({0, static_cast<float>(frame), 0});
        world.Frame(1 / 60.0f);
        const Vec3 at = follower.GetTransform().Position();
        EXPECT_NEAR(glm::distance(at, Vec3(5, frame, 0)), 0, 1e-5f) << "frame " << frame;
    }
    EXPECT_NEAR(follower.GetTransform().EulerAngles().z, 30, 1e-3f);
}

TEST(HipsOffset, MovesAtMostDelayPerFrameTowardTheHips) {
    struct Case {
        float delay;
        float start;      // distance from the hips along x
        float afterOne;   // expected distance after one frame
    };
    const Case cases[] = {
        {0.5f, 2.0f, 1.5f},   // bounded step
        {5.0f, 2.0f, 0.0f},   // within reach: snaps onto the hips
        {0.0f, 2.0f, 2.0f},   // delay 0 never moves
        {-1.0f, 2.0f, 3.0f},  // negative delay moves away
    };
    for (const Case& c : cases) {
        World world;
        Object& hips = world.CreateObject("Hips");
        Object& follower = world.CreateObject("Follower");
        follower.GetTransform().SetPosition({c.start, 0, 0});
        auto& offset = follower.AddComponent<HipsOffset>();
        offset.hipsTransform = &hips;
        offset.delay = c.delay;
        world.Frame(1 / 60.0f);
        EXPECT_NEAR(follower.GetTransform().Position().x, c.afterOne, 1e-5f) << "delay " << c.delay;
    }
}

} // namespace
} // namespace hf::game
