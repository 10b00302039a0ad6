/*
 * Hangs a ragdoll from a sword and checks how the pair moves when the sword is fixed, driven by a
 * written velocity or carried by a moving parent. HangFromSword returns the sword as a kinematic
 * body, so tests that drive it by velocity make it dynamic first. The recurring measure is the
 * distance from hips to sword, which must stay near 1 m if the joints hold.
 */
#include <gtest/gtest.h>

#include "support/PhysicsTestComponents.h"
#include "support/RagdollFixture.h"

namespace hf::test {
namespace {

TEST(SwordRagdoll, HangsBelowTheSword) {
    World world;
    Ragdoll ragdoll(world, Vec3(0, 3, 0));
    Rigidbody& sword = ragdoll.HangFromSword(world);
    RunSeconds(world, 3);
    const Vec3 swordAt = sword.GetTransform().Position();
    const Vec3 hips = ragdoll.hips->GetTransform().Position();
    EXPECT_NEAR(glm::length(hips - swordAt), 1.0f, 0.05f);
    // Distance alone would also accept a body swung out sideways; 0.9 m of drop out of 1 m means
    // it hangs nearly straight.
    EXPECT_LT(hips.y, swordAt.y - 0.9f);
    EXPECT_LT(ragdoll.HeadHeight(), swordAt.y);
    EXPECT_FLOAT_EQ(swordAt.y, 5.0f);  // kinematic: stays where it was put
}

TEST(SwordRagdoll, WrittenSwordVelocityDragsTheRagdollInThePlane) {
    World world;
    Ragdoll ragdoll(world, Vec3(0, 3, 0));
    Rigidbody& sword = ragdoll.HangFromSword(world);
    sword.SetKinematic(false);
    sword.SetConstraints(FreezePositionZ);
    ragdoll.hips->SetConstraints(FreezePositionZ);
    // A free sword would cover 6 m in two seconds at this speed; the checks ask for only 2.5 m.
    sword.GetObject().AddComponent<VelocityWriter>().velocity = Vec3(3, 1, 0);
    RunSeconds(world, 2);
    // The heavy body hanging on the light sword slows it, but it still travels.
    EXPECT_GT(sword.GetTransform().Position().x, 2.5f);
    const Vec3 hips = ragdoll.hips->GetTransform().Position();
    EXPECT_GT(hips.x, 2.5f);
    EXPECT_NEAR(hips.z, 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(hips - sword.GetTransform().Position()), 1.0f, 0.05f);
}

// Drag sideways, then check the hips: in the plane always, upright only when frozen.
TEST(SwordRagdoll, HipsConstraintFlagsKeepPlaneAndPosture) {
    struct Case {
        int flags;
        bool upright;
    };
    // 120 holds the bit 8 together with 16, 32 and 64. Both cases must keep the hips in the plane,
    // but only the first may keep them upright.
    for (const Case& c : {Case{120, true}, Case{8, false}}) {
        SCOPED_TRACE(c.flags);
        World world;
        Ragdoll ragdoll(world, Vec3(0, 3, 0));
        ragdoll.hips->SetConstraints(c.flags);
        Rigidbody& sword = ragdoll.HangFromSword(world);
        sword.SetKinematic(false);
        // The z part pulls the ragdoll out of the plane, so the hips' constraint has something to
        // resist.
        sword.GetObject().AddComponent<VelocityWriter>().velocity = Vec3(4, 0, 0.5f);
        float largestTilt = 0;
        float largestDepth = 0;
        for (int step = 0; step < 100; ++step) {
            world.Frame(0.02f);
            const Vec3 up = ragdoll.hips->GetTransform().Up();
            // The y part of the up vector is the cosine of the tilt. Rounding can take it just
            // past 1, where acos gives NaN, hence the clamp.
            largestTilt = std::max(largestTilt, glm::degrees(std::acos(std::clamp(up.y, -1.0f, 1.0f))));
            largestDepth = std::max(largestDepth, std::abs(ragdoll.hips->GetTransform().Position().z));
        }
        EXPECT_LT(largestDepth, 1e-3f);
        if (c.upright) EXPECT_LT(largestTilt, 0.5f);
        else EXPECT_GT(largestTilt, 5.0f);
    }
}

TEST(SwordRagdoll, KinematicSwordUnderAMovingParentCarriesTheRagdoll) {
    World world;
    Object& carrier = world.CreateObject("Carrier");
    carrier.AddComponent<Mover>().velocity = Vec3(2, 0, 0);
    Ragdoll ragdoll(world, Vec3(0, 3, 0));
    Rigidbody& sword = ragdoll.HangFromSword(world, 1.0f, &carrier);
    RunSeconds(world, 1.5f);
    // 2 m/s for 1.5 s is 3 m.
    EXPECT_NEAR(sword.GetTransform().Position().x, 3.0f, 0.05f);
    EXPECT_NEAR(sword.Velocity().x, 2.0f, 0.05f);  // the parent's motion, carried
    RunSeconds(world, 1.5f);
    EXPECT_GT(ragdoll.hips->GetTransform().Position().x, 4.5f);
    EXPECT_NEAR(glm::length(ragdoll.hips->GetTransform().Position() - sword.GetTransform().Position()), 1.0f, 0.05f);
}

}  // namespace
}  // namespace hf::test
