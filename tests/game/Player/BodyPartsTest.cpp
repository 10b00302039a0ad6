/*
 * Disturbs the hero's physical body and checks that it recovers: at once when a level is refreshed
 * or restarted, and gradually when the hips are told to stand upright.
 */
#include "game/Player/CollisionDetection.h"

#include "support/BootFixture.h"
#include "game/Player/RotateHipsForward.h"
#include "engine/physics/Rigidbody.h"

namespace hf::game::test {
namespace {

class BodyPartsTest : public BootFixture {
protected:
    BodyPartsTest() : BootFixture(PhysicsFrames) {}
};

TEST_F(BodyPartsTest, RefreshAndRestartPutEveryPartBackToItsCreationPose) {
    std::vector<CollisionDetection*> parts;
    Hero().GetObject().GetComponentsInChildren(parts);
    ASSERT_GE(parts.size(), 2u);
    for (Event<>* event : {&GameEvents::RefreshLevel, &GameEvents::RestartSameLevel}) {
        // Moves and turns every part first, so that a handler that did nothing would fail.
        for (CollisionDetection* part : parts)
            part->rb->Teleport(part->startPosition + Vec3(2, 1, 0), math::FromEuler(Vec3(0, 0, 40)));
        event->Raise();
        for (const CollisionDetection* part : parts) {
            EXPECT_NEAR(glm::length(part->rb->Position() - part->startPosition), 0, 1e-4f);
            // A quaternion and its negative are the same rotation, so the sign of the dot product
            // is dropped.
            EXPECT_NEAR(std::abs(glm::dot(part->rb->Rotation(), part->startRotation)), 1, 1e-4f);
            EXPECT_FALSE(part->rb->IsKinematic());
        }
    }
}

TEST_F(BodyPartsTest, UprightHipsReachTheirStartRotationAfterTenGameSeconds) {
    RotateHipsForward& hips = *Hero().rotateHips;
    Rigidbody& body = *hips.rb;
    Seconds(0.1f);
    body.Teleport(body.Position(), hips.startRot * math::FromEuler(Vec3(0, 0, 50)));
    hips.StaticHips();
    Seconds(0.2f);
    // The dot product of two unit quaternions is the cosine of half the angle between them.
    // Rounding can push it just above 1, where acos gives NaN, hence the min.
    const float halfAngleLeft = std::acos(std::min(1.0f, std::abs(glm::dot(body.Rotation(), hips.startRot))));
    EXPECT_GT(glm::degrees(2 * halfAngleLeft), 25.0f) << "the hips close in slowly at first";
    Seconds(10.0f);
    EXPECT_NEAR(std::abs(glm::dot(body.Rotation(), hips.startRot)), 1, 1e-4f);
    EXPECT_EQ(body.Constraints(), RotateHipsForward::UprightConstraints);
}

} // namespace
} // namespace hf::game::test
