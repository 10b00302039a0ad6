#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/PhysicsTestComponents.h"
#include "support/RagdollFixture.h"

namespace hf::test {
namespace {

// Two ragdolls dragged along the ground by their swords, far enough apart never to
// touch; the first one's bodies ask for `asked` iterations.
struct TwoDraggedRagdolls {
    World world;
    Ragdoll first{world, Vec3(0, 0.01f, 0)};
    Ragdoll second{world, Vec3(20, 0.01f, 0)};

    explicit TwoDraggedRagdolls(int asked) {
        MakeGround(world, 0, 200);
        for (Ragdoll* ragdoll : {&first, &second}) {
            Rigidbody& sword = ragdoll->HangFromSword(world);
            sword.SetKinematic(false);
            sword.SetConstraints(FreezePositionZ);
            sword.GetObject().AddComponent<VelocityWriter>().velocity = Vec3(6, 0.5f, 0);
        }
        for (const auto& [name, body] : first.bodies) body->SetSolverIterations(asked);
    }

    // The largest opening of the ragdoll's joints over a second of dragging, and where
    // each of its bodies ends.
    struct Run {
        float firstOpening = 0;
        float secondOpening = 0;
        std::vector<Vec3> secondPoses;
    };
    Run Drag() {
        Run run;
        for (int step = 0; step < 50; ++step) {
            world.Frame(0.02f);
            for (const auto& [name, joint] : first.joints) run.firstOpening = std::max(run.firstOpening, joint->Opening());
            for (const auto& [name, joint] : second.joints) run.secondOpening = std::max(run.secondOpening, joint->Opening());
        }
        for (const auto& [name, body] : second.bodies) run.secondPoses.push_back(body->GetTransform().Position());
        return run;
    }
};

// A body's iterations are spent on its own island alone: the ragdoll that asks for
// more holds together better, and the other one moves exactly as it did.
TEST(SolverIterations, ABodyAskingForMoreIsSolvedHarderAndLeavesOtherIslandsAlone) {
    const auto plain = TwoDraggedRagdolls(0).Drag();
    const auto asking = TwoDraggedRagdolls(40).Drag();
    EXPECT_LT(asking.firstOpening, plain.firstOpening * 0.8f) << "plain " << plain.firstOpening << " m, asking " << asking.firstOpening << " m";
    EXPECT_EQ(asking.secondOpening, plain.secondOpening);
    ASSERT_EQ(asking.secondPoses.size(), plain.secondPoses.size());
    for (std::size_t i = 0; i < plain.secondPoses.size(); ++i) EXPECT_EQ(asking.secondPoses[i], plain.secondPoses[i]) << "body " << i;
}

} // namespace
} // namespace hf::test
