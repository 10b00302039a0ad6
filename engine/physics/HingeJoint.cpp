/*
 * Runs a Bullet hinge about the joint's authored axis, with optional limits and a motor drive.
 * ConfigureConstraint creates it; ApplyDrive and AimDrive require it, whereas SetLimits and Angle
 * also work before it exists.
 */
#include "engine/physics/HingeJoint.h"

#include <glm/gtx/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/physics/internal/JointFields.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsScene.h"

namespace hf {

namespace {

btHingeConstraint* HingeOf(physics::JointData* data) {
    return data && data->constraint ? static_cast<btHingeConstraint*>(data->constraint.get()) : nullptr;
}

void ApplyLimits(btHingeConstraint& hinge, bool use, float minDegrees, float maxDegrees) {
    if (use) hinge.setLimit(glm::radians(minDegrees), glm::radians(maxDegrees));
    else hinge.setLimit(1, -1);  // lower above upper: no limit
}

} // namespace

void HingeJoint::ConfigureConstraint(physics::JointData& data) const {
    // Normalized because glm::rotation expects unit vectors; an axis of almost no length falls
    // back to x.
    const Vec3 hingeAxis = glm::length(axis) > 1e-6f ? glm::normalize(axis) : Vec3(1, 0, 0);
    // Bullet's hinge turns about the frame's z axis.
    data.SetFrames(anchor, glm::rotation(Vec3(0, 0, 1), hingeAxis));
    auto hinge = data.scene->Arena().Make<btHingeConstraint>(*data.btBody, *data.btConnected, data.frameOwn, data.frameConnected);
    ApplyLimits(*hinge, useLimits, minAngle, maxAngle);
    data.constraint = std::move(hinge);
}

void HingeJoint::ApplyDrive(physics::JointData& data, const physics::DriveRequest& drive) const {
    btHingeConstraint& hinge = *HingeOf(&data);
    hinge.enableMotor(drive.on);
    // Bullet takes an impulse per step here, not a torque, hence the product with the step time:
    // 100 newton-metres over a 0.02 s step would be 2.
    hinge.setMaxMotorImpulse(drive.maxTorque * Time::FixedDeltaTime);
}

void HingeJoint::AimDrive(physics::JointData& data, const physics::DriveRequest& drive) const {
    btHingeConstraint& hinge = *HingeOf(&data);
    // The hinge axis in world space: column 2 is the z axis of the body's own frame, then turned
    // by the body's rotation. Only the part of the remaining turn along it can drive the hinge.
    const btVector3 axis = data.btBody->getWorldTransform().getBasis() * hinge.getAFrame().getBasis().getColumn(2);
    hinge.setMotorTargetVelocity(drive.rate * data.TurnToward(drive.target).dot(axis));
}

void HingeJoint::SetLimits(bool use, float minDegrees, float maxDegrees) {
    useLimits = use;
    minAngle = minDegrees;
    maxAngle = maxDegrees;
    // Changes a built hinge in place; otherwise the stored values wait for ConfigureConstraint.
    if (btHingeConstraint* hinge = HingeOf(_data.get())) ApplyLimits(*hinge, use, minDegrees, maxDegrees);
}

// In degrees, and 0 while no constraint is built, which a caller can't tell from a hinge at rest.
float HingeJoint::Angle() const {
    btHingeConstraint* hinge = HingeOf(_data.get());
    return hinge ? glm::degrees(hinge->getHingeAngle()) : 0.0f;
}

void HingeJoint::DescribeFields(Binder<HingeJoint>& binder) {
    physics::BindJointFields(binder)
        .Field("useLimits", &HingeJoint::useLimits)
        .Field("minAngle", &HingeJoint::minAngle)
        .Field("maxAngle", &HingeJoint::maxAngle);
}

} // namespace hf
