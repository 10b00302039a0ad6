#include "engine/physics/internal/PhysicsScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace hf::physics {

namespace {

void SetErrorCorrection(btTypedConstraint& constraint, int solverIterations) {
    if (constraint.getConstraintType() == HINGE_CONSTRAINT_TYPE) {
        constraint.setParam(BT_CONSTRAINT_ERP, SolverSettings::JointErrorReduction, -1);
        constraint.setParam(BT_CONSTRAINT_STOP_ERP, SolverSettings::JointErrorReduction, -1);
    } else {
        for (int axis = 0; axis < 6; ++axis) constraint.setParam(BT_CONSTRAINT_STOP_ERP, SolverSettings::JointErrorReduction, axis);
    }
    if (solverIterations > 0) constraint.setOverrideNumSolverIterations(solverIterations);
}

} // namespace

void PhysicsScene::AddJoint(Joint& joint) {
    if (std::find(_joints.begin(), _joints.end(), &joint) != _joints.end()) return;
    // Never built (BuildJoint refuses it), but said so rather than passed over in silence.
    if (joint.Body() && joint.Body() == joint.ConnectedBody())
        Log::Error(joint.GetObject().Name() + ": joint: connectedBody: the joint holds its body to itself; it holds nothing");
    _joints.push_back(&joint);
    _waiting.push_back(&joint);
}

void PhysicsScene::RemoveJoint(Joint& joint) {
    UnbuildJoint(joint);
    std::erase(_joints, &joint);
    std::erase(_waiting, &joint);
}

void PhysicsScene::BuildPendingJoints() {
    std::erase_if(_waiting, [this](Joint* joint) { return BuildJoint(*joint); });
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
    SetErrorCorrection(*data->constraint, joint.solverIterations);
    if (std::isfinite(joint.breakForce)) {
        data->constraint->setBreakingImpulseThreshold(joint.breakForce * Time::FixedDeltaTime / SolverSettings::SubSteps);
        _breakable.push_back(&joint);
    }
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
    std::erase(_drives, &joint);
    std::erase(_breakable, &joint);
    data->btBody->activate(true);
    data->btConnected->activate(true);
    if (data->body->Data()) std::erase(data->body->Data()->joints, &joint);
    if (data->connected && data->connected->Data()) std::erase(data->connected->Data()->joints, &joint);
    joint._data.reset();  // the drive request stays with the joint, so a rebuilt joint drives on
    _waiting.push_back(&joint);
}

void PhysicsScene::UnbuildJointsOf(Rigidbody& body) {
    for (Joint* joint : std::vector<Joint*>(body.Data()->joints)) UnbuildJoint(*joint);
}

void PhysicsScene::UpdateDrive(Joint& joint) {
    const DriveRequest& request = joint._drive;
    joint.ApplyDrive(*joint.Data(), request);
    const auto listed = std::find(_drives.begin(), _drives.end(), &joint);
    if (request.on && listed == _drives.end()) _drives.push_back(&joint);
    if (!request.on && listed != _drives.end()) _drives.erase(listed);
    joint.Data()->btBody->activate();
}

void PhysicsScene::AimDrives() {
    for (Joint* joint : _drives) {
        joint->AimDrive(*joint->Data(), joint->_drive);
        joint->Data()->btBody->activate();
    }
}

void PhysicsScene::CheckBrokenJoints() {
    for (Joint* joint : std::vector<Joint*>(_breakable)) {
        if (joint->Data()->constraint->isEnabled()) continue;
        // Bullet forgets the impulse once it disables the constraint: report the
        // threshold that was passed.
        RemoveJoint(*joint);
        _contacts.AddBrokenJoint(*joint, joint->breakForce);
    }
}

} // namespace hf::physics
