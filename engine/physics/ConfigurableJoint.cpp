/*
 * Builds and steers a Bullet six-axis constraint from the joint's authored settings. Axes 0 to 2
 * are linear and 3 to 5 angular, and SetAxis makes each one locked, limited or free.
 * ConfigureConstraint sets the frames and creates the constraint in the scene's arena. ApplyDrive
 * and AimDrive work on that constraint and need it to exist, while SetLinearMotion also accepts a
 * joint that is not built yet. Angular limits are authored in degrees and converted to radians on
 * the way to Bullet.
 */
#include "engine/physics/ConfigurableJoint.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/internal/JointFields.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsScene.h"

namespace hf {

namespace {

// Listed in JointMotion's declaration order, so each name's position equals its enum value; keep
// the two in step.
const char* const MotionNames[] = {"Locked", "Limited", "Free"};

// Lower above upper leaves an axis free in Bullet.
void SetAxis(btGeneric6DofSpring2Constraint& constraint, int index, JointMotion motion, float low, float high) {
    if (motion == JointMotion::Locked) constraint.setLimit(index, 0, 0);
    else if (motion == JointMotion::Free) constraint.setLimit(index, 1, -1);
    else constraint.setLimit(index, low, high);
}

Quat JointBasis(const Vec3& primary, const Vec3& secondary) {
    const Vec3 x = glm::length(primary) > 1e-6f ? glm::normalize(primary) : Vec3(1, 0, 0);
    Vec3 y = secondary - x * glm::dot(secondary, x);
    if (glm::length(y) < 1e-6f) y = glm::abs(x.y) < 0.9f ? Vec3(0, 1, 0) - x * x.y : Vec3(1, 0, 0) - x * x.x;
    y = glm::normalize(y);
    const Vec3 z = glm::cross(x, y);
    return glm::quat_cast(glm::mat3(x, y, z));
}

} // namespace

void ConfigurableJoint::ConfigureConstraint(physics::JointData& data) const {
    // Must come first: the constraint is constructed from the two frames set here.
    data.SetFrames(anchor, JointBasis(axis, secondaryAxis));
    auto constraint = data.scene->Arena().Make<btGeneric6DofSpring2Constraint>(*data.btBody, *data.btConnected, data.frameOwn, data.frameConnected);
    SetAxis(*constraint, 0, xMotion, -linearLimit, linearLimit);
    SetAxis(*constraint, 1, yMotion, -linearLimit, linearLimit);
    SetAxis(*constraint, 2, zMotion, -linearLimit, linearLimit);
    SetAxis(*constraint, 3, angularXMotion, glm::radians(lowAngularXLimit), glm::radians(highAngularXLimit));
    SetAxis(*constraint, 4, angularYMotion, -glm::radians(angularYLimit), glm::radians(angularYLimit));
    SetAxis(*constraint, 5, angularZMotion, -glm::radians(angularZLimit), glm::radians(angularZLimit));
    data.constraint = std::move(constraint);
}

// The drive turns the angular axes' own motors, beside their limits.
void ConfigurableJoint::ApplyDrive(physics::JointData& data, const physics::DriveRequest& drive) const {
    auto& constraint = static_cast<btGeneric6DofSpring2Constraint&>(*data.constraint);
    for (int axis = 3; axis < 6; ++axis) {
        constraint.enableMotor(axis, drive.on);
        constraint.setMaxMotorForce(axis, drive.maxTorque);
    }
}

void ConfigurableJoint::AimDrive(physics::JointData& data, const physics::DriveRequest& drive) const {
    auto& constraint = static_cast<btGeneric6DofSpring2Constraint&>(*data.constraint);
    // Unlike per-axis angle errors, the turn spread over the axes finds the short way
    // round from any pose.
    const btVector3 turn = data.TurnToward(drive.target);
    // Refreshes the axes that getAxis returns from the bodies' present poses; otherwise the turn
    // would be projected onto those of an earlier calculation.
    constraint.calculateTransforms();
    for (int axis = 0; axis < 3; ++axis) constraint.setTargetVelocity(3 + axis, drive.rate * turn.dot(constraint.getAxis(axis)));
}

// Measures, per axis, how far an offset lies outside what the motion allows. A locked axis returns
// the whole offset and a free one 0. A limited one returns the excess with its sign: with
// linearLimit 0.5, an offset of -0.8 gives -0.3 and 0.2 gives 0.
Vec3 ConfigurableJoint::BeyondLinearLimits(const Vec3& offset) const {
    const JointMotion motions[] = {xMotion, yMotion, zMotion};
    Vec3 beyond(0);
    for (int axis = 0; axis < 3; ++axis) {
        const float along = offset[axis];
        if (motions[axis] == JointMotion::Locked) beyond[axis] = along;
        else if (motions[axis] == JointMotion::Limited) beyond[axis] = std::copysign(std::max(std::abs(along) - linearLimit, 0.0f), along);
    }
    return beyond;
}

void ConfigurableJoint::SetLinearMotion(JointMotion x, JointMotion y, JointMotion z) {
    xMotion = x;
    yMotion = y;
    zMotion = z;
    // The fields are already stored, so a constraint built later picks the new motions up in
    // ConfigureConstraint.
    if (!_data || !_data->constraint) return;
    auto& constraint = static_cast<btGeneric6DofSpring2Constraint&>(*_data->constraint);
    SetAxis(constraint, 0, x, -linearLimit, linearLimit);
    SetAxis(constraint, 1, y, -linearLimit, linearLimit);
    SetAxis(constraint, 2, z, -linearLimit, linearLimit);
    // A sleeping body would not react to the changed limits until something else woke it.
    _data->btBody->activate(true);
    _data->btConnected->activate(true);
}

void ConfigurableJoint::DescribeFields(Binder<ConfigurableJoint>& binder) {
    physics::BindJointFields(binder)
        .Field("secondaryAxis", &ConfigurableJoint::secondaryAxis)
        .Enum("xMotion", &ConfigurableJoint::xMotion, MotionNames)
        .Enum("yMotion", &ConfigurableJoint::yMotion, MotionNames)
        .Enum("zMotion", &ConfigurableJoint::zMotion, MotionNames)
        .Enum("angularXMotion", &ConfigurableJoint::angularXMotion, MotionNames)
        .Enum("angularYMotion", &ConfigurableJoint::angularYMotion, MotionNames)
        .Enum("angularZMotion", &ConfigurableJoint::angularZMotion, MotionNames)
        .Field("linearLimit", &ConfigurableJoint::linearLimit)
        .Field("lowAngularXLimit", &ConfigurableJoint::lowAngularXLimit)
        .Field("highAngularXLimit", &ConfigurableJoint::highAngularXLimit)
        .Field("angularYLimit", &ConfigurableJoint::angularYLimit)
        .Field("angularZLimit", &ConfigurableJoint::angularZLimit);
}

} // namespace hf
