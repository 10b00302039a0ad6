#include "engine/physics/internal/PhysicsScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace hf::physics {

void PhysicsScene::AddJoint(Joint& joint) {
    if (std::find(_joints.begin(), _joints.end(), &joint) == _joints.end()) _joints.push_back(&joint);
}

void PhysicsScene::RemoveJoint(Joint& joint) {
    UnbuildJoint(joint);
    std::erase(_joints, &joint);
}

void PhysicsScene::BuildPendingJoints() {
    for (Joint* joint : _joints)
        if (!joint->IsBuilt()) BuildJoint(*joint);
}

bool PhysicsScene::BuildJoint(Joint& joint) {
    Rigidbody* own = joint.Body();
    Rigidbody* connected = joint.ConnectedBody();
    if (!own || !own->Data() || own == connected || joint.IsDestroyed() || own->IsDestroyed()) return false;
    if (connected && connected->IsDestroyed()) return false;
    if (connected && !connected->Data()) return false;
    auto data = std::make_unique<JointData>();
    data->scene = this;
    data->body = own;
    data->connected = connected;
    data->btBody = own->Data()->body.get();
    data->btConnected = connected ? connected->Data()->body.get() : &btTypedConstraint::getFixedBody();
    joint.ConfigureConstraint(*data);
    if (!data->constraint) return false;
    if (std::isfinite(joint.breakForce)) data->constraint->setBreakingImpulseThreshold(joint.breakForce * Time::FixedDeltaTime);
    data->constraint->setUserConstraintPtr(&joint);
    _dynamics->addConstraint(data->constraint.get(), !joint.enableCollision);
    data->btBody->activate(true);
    data->btConnected->activate(true);
    own->Data()->joints.push_back(&joint);
    if (connected) connected->Data()->joints.push_back(&joint);
    joint._data = std::move(data);
    if (joint._drive.on) UpdateDrive(joint);
    return true;
}

void PhysicsScene::UnbuildJoint(Joint& joint) {
    JointData* data = joint.Data();
    if (!data) return;
    _dynamics->removeConstraint(data->constraint.get());
    if (data->drive) _dynamics->removeConstraint(data->drive.get());
    std::erase(_drives, &joint);
    data->btBody->activate(true);
    data->btConnected->activate(true);
    if (data->body->Data()) std::erase(data->body->Data()->joints, &joint);
    if (data->connected && data->connected->Data()) std::erase(data->connected->Data()->joints, &joint);
    joint._data.reset();  // the drive request stays with the joint, so a rebuilt joint drives on
}

void PhysicsScene::UnbuildJointsOf(Rigidbody& body) {
    for (Joint* joint : std::vector<Joint*>(body.Data()->joints)) UnbuildJoint(*joint);
}

void PhysicsScene::UpdateDrive(Joint& joint) {
    JointData& data = *joint.Data();
    const DriveRequest& request = joint._drive;
    if (!data.drive) {
        btTransform frameOwn(btQuaternion::getIdentity(), data.frameOwn.getOrigin());
        btTransform frameConnected = data.btConnected->getWorldTransform().inverse() * data.btBody->getWorldTransform() * frameOwn;
        data.drive = std::make_unique<btGeneric6DofSpring2Constraint>(*data.btConnected, *data.btBody, frameConnected, frameOwn);
        for (int axis = 0; axis < 6; ++axis) data.drive->setLimit(axis, 1, -1);  // free: the joint itself holds the limb
        _dynamics->addConstraint(data.drive.get(), true);
    }
    btGeneric6DofSpring2Constraint& drive = *data.drive;
    for (int axis = 0; axis < 3; ++axis) {
        drive.enableMotor(3 + axis, request.on);
        drive.setMaxMotorForce(3 + axis, request.maxTorque);
    }
    const auto listed = std::find(_drives.begin(), _drives.end(), &joint);
    if (request.on && listed == _drives.end()) _drives.push_back(&joint);
    if (!request.on && listed != _drives.end()) _drives.erase(listed);
    data.btBody->activate();
}

void PhysicsScene::AimDrives() {
    for (Joint* joint : _drives) {
        JointData& data = *joint->Data();
        const DriveRequest& request = joint->_drive;
        // The turn still to make, as a world axis times angle, spread over the drive's
        // axes; unlike per-axis Euler errors this finds the short way round from any pose.
        const btQuaternion wanted = data.btConnected->getWorldTransform().getRotation() * ToBt(request.target);
        btQuaternion error = wanted * data.btBody->getWorldTransform().getRotation().inverse();
        if (error.getW() < 0) error = -error;
        const btVector3 turn = error.getAxis() * error.getAngle();
        btGeneric6DofSpring2Constraint& drive = *data.drive;
        drive.calculateTransforms();
        // Bullet's motor velocity is the connected side's turn relative to the limb.
        for (int axis = 0; axis < 3; ++axis) drive.setTargetVelocity(3 + axis, -request.rate * turn.dot(drive.getAxis(axis)));
        data.btBody->activate();
    }
}

void PhysicsScene::CheckBrokenJoints() {
    for (Joint* joint : std::vector<Joint*>(_joints)) {
        JointData* data = joint->Data();
        if (!data || data->constraint->isEnabled()) continue;
        // Bullet forgets the impulse once it disables the constraint: report the
        // threshold that was passed.
        RemoveJoint(*joint);
        _contacts.AddBrokenJoint(*joint, joint->breakForce);
    }
}

} // namespace hf::physics
