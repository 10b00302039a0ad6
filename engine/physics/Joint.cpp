/*
 * Ties a joint component to the physics scene, which adds its constraint on enable and removes it
 * on disable. Drive requests are stored on the joint and passed on only while the constraint data
 * exists. The geometry at the end works in Bullet's frames, whose origin is the body's centre of
 * mass.
 */
#include "engine/physics/Joint.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsScene.h"

namespace hf {

Joint::Joint() = default;
Joint::~Joint() = default;

// Searches the object again only when the remembered body is gone or destroyed; null when there is
// none.
Rigidbody* Joint::Body() const {
    if (Rigidbody* body = _body.Get(); body && !body->IsDestroyed()) return body;
    _body = GetComponent<Rigidbody>();
    return _body.Get();
}

bool Joint::IsBuilt() const { return _data != nullptr; }

void Joint::SetConnectedBody(Ref<Rigidbody> body) {
    _connectedBody = body;
    Rebuild();
}

void Joint::Rebuild() {
    // A disabled joint has nothing to rebuild; OnEnable will build it with the settings of that
    // moment.
    if (!IsActiveAndEnabled()) return;
    physics::PhysicsScene& scene = GetWorld().GetSystem<PhysicsWorld>().Scene();
    scene.RemoveJoint(*this);
    scene.AddJoint(*this);
}

void Joint::OnEnable() { GetWorld().GetSystem<PhysicsWorld>().Scene().AddJoint(*this); }

void Joint::OnDisable() {
    // FindSystem, unlike GetSystem, does not create a physics world just to remove a joint from
    // it.
    if (PhysicsWorld* physics = GetWorld().FindSystem<PhysicsWorld>()) physics->Scene().RemoveJoint(*this);
}

void Joint::SetAngularDrive(const Quat& target, float rate, float maxTorque) {
    // Aiming happens at every step; Bullet needs telling only when the drive switches
    // on or changes strength.
    const bool changed = !_drive.on || _drive.maxTorque != maxTorque;
    _drive = {true, target, rate, maxTorque};
    if (changed && _data) _data->scene->UpdateDrive(*this);
}

void Joint::ClearAngularDrive() {
    if (!_drive.on) return;
    _drive.on = false;
    if (_data) _data->scene->UpdateDrive(*this);
}

Quat Joint::RelativeRotation() const {
    const Quat own = GetTransform().Rotation();
    const Rigidbody* connected = ConnectedBody();
    // With the connected body at 30 degrees about y and this one at 90, the result is 60 about y.
    return connected ? glm::inverse(connected->GetTransform().Rotation()) * own : own;
}

float Joint::Opening() const {
    if (!_data) return 0;
    const btTransform own = _data->btBody->getWorldTransform() * _data->frameOwn;
    const btVector3 connected = _data->btConnected->getWorldTransform() * _data->frameConnected.getOrigin();
    // The transposed basis is the inverse rotation, bringing the world offset into the joint's own
    // axes, where the limits apply.
    const btVector3 offset = own.getBasis().transpose() * (connected - own.getOrigin());
    return glm::length(BeyondLinearLimits(physics::FromBt(offset)));
}

} // namespace hf

namespace hf::physics {

void JointData::SetFrames(const Vec3& anchor, const Quat& basis) {
    frameOwn = btTransform(ToBt(basis), ToBt(anchor - body->CenterOfMass()));
    // Derived from the current poses, so both frames coincide in the world when built; btBody and
    // btConnected must be set before.
    frameConnected = btConnected->getWorldTransform().inverse() * btBody->getWorldTransform() * frameOwn;
}

btVector3 JointData::TurnToward(const Quat& target) const {
    const btQuaternion wanted = btConnected->getWorldTransform().getRotation() * ToBt(target);
    btQuaternion error = wanted * btBody->getWorldTransform().getRotation().inverse();
    // q and -q are the same rotation; a positive w picks the shorter way, so 270 degrees becomes
    // 90 the other way.
    if (error.getW() < 0) error = -error;
    return error.getAxis() * error.getAngle();
}

} // namespace hf::physics
