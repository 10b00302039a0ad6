#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/RagdollFixture.h"

namespace hf::test {
namespace {

// Member order matters: the ragdoll needs the world, and poseHead is read before any step, so it
// is the height of the untouched pose. The ground is added last, in the constructor body.
struct StandingWorld {
    World world;
    Ragdoll ragdoll{world, Vec3(0, 0.01f, 0)};
    float poseHead = ragdoll.HeadHeight();
    StandingWorld() { MakeGround(world); }
};

TEST(RagdollPuppet, StandsForTenSecondsWithFullMuscles) {
    StandingWorld scene;
    float lowest = scene.poseHead;
    for (int second = 0; second < 10; ++second) {
        RunSeconds(scene.world, 1);
        lowest = std::min(lowest, scene.ragdoll.HeadHeight());
    }
    EXPECT_GT(lowest, scene.poseHead * 0.9f);
    // The upper limit catches a puppet pushed up off the ground, which the lowest height would not
    // show.
    EXPECT_LT(scene.ragdoll.HeadHeight(), scene.poseHead * 1.1f);
}

TEST(RagdollPuppet, CollapsesWhenLimpAndStandsUpWhenAlive) {
    for (bool byDeath : {false, true}) {
        SCOPED_TRACE(byDeath ? "dead" : "muscle weight 0");
        StandingWorld scene;
        if (byDeath) scene.ragdoll.puppet->Kill();
        else scene.ragdoll.puppet->muscleWeight = 0;
        RunSeconds(scene.world, 3);
        EXPECT_LT(scene.ragdoll.HeadHeight(), scene.poseHead * 0.75f);

        // Both restoring calls are made in both passes, so Resurrect also has to be harmless on a
        // puppet that was only limp.
        scene.ragdoll.puppet->Resurrect();
        scene.ragdoll.puppet->muscleWeight = 1;
        RunSeconds(scene.world, 4);
        EXPECT_GT(scene.ragdoll.HeadHeight(), scene.poseHead * 0.9f);
    }
}

// Pin weight 0.05, the enemies' setting, pulls a shoved body back toward its animated
// place; without pins it stays where the shove left it. Both stay stable.
TEST(RagdollPuppet, PinWeightPullsAShovedBodyBackToItsPose) {
    // Index 0 is the run without pins and index 1 the run with them.
    float drift[2];
    for (int pinned = 0; pinned < 2; ++pinned) {
        StandingWorld scene;
        scene.ragdoll.puppet->pinWeight = pinned ? 0.05f : 0.0f;
        // Lets the body settle first, so that the drift measures the shove and not the first sag.
        RunSeconds(scene.world, 1);
        const float startX = scene.ragdoll.Body("Hips").GetTransform().Position().x;
        scene.ragdoll.Body("Hips").AddImpulse(Vec3(150, 0, 0));
        RunSeconds(scene.world, 4);
        const Vec3 hips = scene.ragdoll.Body("Hips").GetTransform().Position();
        ASSERT_TRUE(std::isfinite(hips.x) && std::isfinite(hips.y));
        drift[pinned] = std::abs(hips.x - startX);
    }
    EXPECT_GT(drift[0], 0.3f);  // the shove moved the unpinned body
    // Relative to the other run: if the free body drifts 0.4 m, the pinned one must end within 0.2
    // m of its start.
    EXPECT_LT(drift[1], 0.5f * drift[0]);
}

TEST(RagdollPuppet, ReleasedLimbFallsWhileTheRestHolds) {
    StandingWorld scene;
    RunSeconds(scene.world, 1);
    scene.ragdoll.JointOf("UpperArmL").SetLinearMotion(JointMotion::Free, JointMotion::Free, JointMotion::Free);
    // Freeing the joint by hand breaks nothing in the simulation, so the notifier is called
    // directly to tell the puppet that the limb is gone.
    scene.ragdoll.Body("UpperArmL").GetObject().GetComponent<JointBreakNotifier>()->Notify();
    RunSeconds(scene.world, 2);
    EXPECT_FALSE(scene.ragdoll.puppet->IsDriving(scene.ragdoll.JointOf("UpperArmL")));
    // The forearm hangs from the released upper arm, so its joint stops being driven too, though
    // it was not touched itself.
    EXPECT_FALSE(scene.ragdoll.puppet->IsDriving(scene.ragdoll.JointOf("LowerArmL")));
    EXPECT_TRUE(scene.ragdoll.puppet->IsDriving(scene.ragdoll.JointOf("UpperArmR")));
    EXPECT_LT(scene.ragdoll.Body("UpperArmL").GetTransform().Position().y, 0.3f);
    EXPECT_GT(scene.ragdoll.HeadHeight(), scene.poseHead * 0.9f);
}

// A joint rewired so the walk up the muscles never reaches the hips: to its own limb, or
// into a ring of two limbs each holding the other. Cutting any limb must end (no hang),
// the bad muscle is refused with an error naming it, and the rest of the body holds.
TEST(RagdollPuppet, AJointThatLoopsBackIsRefusedAndCuttingItEnds) {
    struct Case {
        const char* name;
        const char* limb;
        const char* heldBy;  // the limb its joint is rewired to
        const char* cut;
    };
    for (const Case c : {Case{"self", "LowerArmL", "LowerArmL", "LowerArmR"},
                         Case{"ring", "UpperArmL", "LowerArmL", "LowerArmR"}}) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        StandingWorld scene;
        scene.ragdoll.JointOf(c.limb).SetConnectedBody(&scene.ragdoll.Body(c.heldBy));
        RunSeconds(scene.world, 0.5f);
        EXPECT_EQ(log.Count(LogLevel::Error, "holds its limb to itself or to a limb below it"), 1);
        EXPECT_EQ(log.Count(LogLevel::Error, "holds its body to itself"), std::string(c.name) == "self" ? 1 : 0);
        EXPECT_FALSE(scene.ragdoll.puppet->IsDriving(scene.ragdoll.JointOf(c.limb)));
        scene.ragdoll.Body(c.cut).GetObject().GetComponent<JointBreakNotifier>()->Notify();
        RunSeconds(scene.world, 0.5f);
        EXPECT_FALSE(scene.ragdoll.puppet->IsDriving(scene.ragdoll.JointOf(c.cut)));
        EXPECT_TRUE(scene.ragdoll.puppet->IsDriving(scene.ragdoll.JointOf("UpperArmR")));
    }
}

}  // namespace
}  // namespace hf::test
