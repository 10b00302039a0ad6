#include "engine/physics/internal/PhysicsScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace hf::physics {

namespace {

// How far (radians, about 3 degrees) a sleeping body's drive target may be from where it
// stands, or from where it was last aimed, before the body wakes.
constexpr float WakeTurn = 0.05f;

} // namespace

void PhysicsScene::SetErrorCorrection(Joint& joint) const {
    btTypedConstraint& constraint = *joint.Data()->constraint;
    const float erp = _solverSettings.jointErrorReduction;
    if (constraint.getConstraintType() == HINGE_CONSTRAINT_TYPE) {
        constraint.setParam(BT_CONSTRAINT_ERP, erp, -1);
        constraint.setParam(BT_CONSTRAINT_STOP_ERP, erp, -1);
    } else {
        for (int axis = 0; axis < 6; ++axis) constraint.setParam(BT_CONSTRAINT_STOP_ERP, erp, axis);
    }
}

void PhysicsScene::AddJoint(Joint& joint) {
    if (std::find(_joints.begin(), _joints.end(), &joint) != _joints.end()) return;
    // Never built (BuildJoint refuses it), but said so rather than passed over in silence.
    if (joint.Body() && joint.Body() == joint.ConnectedBody())
        Log::Error(joint.GetObject().Name() + ": joint: connectedBody: the joint holds its body to itself; it holds nothing");
    _joints.push_back(&joint);
    _waiting.push_back(&joint);
}

void PhysicsScene::RemoveJoint(Joint& joint) {
    // Unbuilding puts the joint back into _waiting, so the erasing has to come after it.
    UnbuildJoint(joint);
    std::erase(_joints, &joint);
    std::erase(_waiting, &joint);
}

void PhysicsScene::BuildPendingJoints() {
    // BuildJoint's result decides: true leaves the waiting list, false is tried again next time.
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
    if (std::isfinite(joint.breakForce)) {
        data->constraint->setBreakingImpulseThreshold(joint.breakForce * Time::FixedDeltaTime / _solverSettings.subSteps);
        _breakable.push_back(&joint);
    }
    data->constraint->setUserConstraintPtr(&joint);
    _dynamics->addConstraint(data->constraint.get(), !joint.enableCollision);
    // Joining two bodies built to start asleep leaves them so; anything else wakes both.
    const bool startingAsleep = own->Data()->startingAsleep && (!connected || connected->Data()->startingAsleep);
    if (!startingAsleep) {
        data->btBody->activate(true);
        data->btConnected->activate(true);
    }
    own->Data()->joints.push_back(&joint);
    if (connected) connected->Data()->joints.push_back(&joint);
    joint._data = std::move(data);
    SetErrorCorrection(joint);
    joint.Data()->aimedTarget = joint._drive.target;
    if (joint._drive.on) ApplyDriveRequest(joint, !startingAsleep);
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
    // A joint leaving the scene waits for nothing: its removal follows.
    if (!joint.IsDestroyed()) _waiting.push_back(&joint);
}

void PhysicsScene::UnbuildJointsOf(Rigidbody& body) {
    // Walks a copy, because UnbuildJoint erases from the body's list.
    for (Joint* joint : std::vector<Joint*>(body.Data()->joints)) UnbuildJoint(*joint);
}

void PhysicsScene::UpdateDrive(Joint& joint) { ApplyDriveRequest(joint, true); }

// A drive let go wakes its body, so it falls; one switched on or made stronger wakes it
// only when it has somewhere to go: a ragdoll at rest in its pose sleeps on.
void PhysicsScene::ApplyDriveRequest(Joint& joint, bool wake) {
    const DriveRequest& request = joint._drive;
    JointData& data = *joint.Data();
    joint.ApplyDrive(data, request);
    const auto listed = std::find(_drives.begin(), _drives.end(), &joint);
    if (request.on && listed == _drives.end()) _drives.push_back(&joint);
    if (!request.on && listed != _drives.end()) _drives.erase(listed);
    if (!wake) return;
    if (!request.on || data.btBody->isActive() || data.TurnToward(request.target).length() > WakeTurn) data.btBody->activate();
    else data.aimedTarget = request.target;
}

// A drive keeps a body awake only while it has somewhere to go: a sleeping body is left
// asleep until its target moves on by more than WakeTurn, so ragdolls that stand still
// cost nothing until something happens to them.
void PhysicsScene::AimDrives() {
    for (Joint* joint : _drives) {
        JointData& data = *joint->Data();
        const Quat& target = joint->_drive.target;
        if (!_solverSettings.restingBodiesSleep) data.btBody->activate();
        if (!data.btBody->isActive()) {
            const float turn = 2 * std::acos(std::min(1.0f, std::abs(glm::dot(data.aimedTarget, target))));
            if (turn <= WakeTurn) continue;
            data.btBody->activate();
        }
        joint->AimDrive(data, joint->_drive);
        data.aimedTarget = target;
    }
}

void PhysicsScene::CheckBrokenJoints() {
    // Walks a copy, because RemoveJoint erases from _breakable.
    for (Joint* joint : std::vector<Joint*>(_breakable)) {
        if (joint->Data()->constraint->isEnabled()) continue;
        // Bullet forgets the impulse once it disables the constraint: report the
        // threshold that was passed.
        RemoveJoint(*joint);
        _contacts.AddBrokenJoint(*joint, joint->breakForce);
    }
}

} // namespace hf::physics
