/*
 * Keeps a body's settings in the component and copies them to the Bullet body while _data exists,
 * so a setter called earlier just stores its value. Mass, freeze factors, gravity and damping are
 * changed on the live body; a new kinematic state, continuous flag or centre of mass goes through
 * the PhysicsScene, which re-adds or rebuilds it. Velocities, forces and impulses act on dynamic
 * bodies and are dropped for kinematic ones or without a body. Bullet places a body by its centre
 * of mass, so positions are converted between that point and the object's origin.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/PhysicsScene.h"

namespace hf {

namespace {

// Bullet takes a mass of 0 for an immovable body, so the floor stays above it.
constexpr float MinimumMass = 0.0001f;

// Gives 0 for a frozen axis and 1 for a free one. Constraints of 120 (8 + 16 + 32 + 64) give
// linear (1, 1, 0) and angular (0, 0, 0).
btVector3 FreeAxes(int constraints, int xFlag, int yFlag, int zFlag) {
    return btVector3(constraints & xFlag ? 0 : 1, constraints & yFlag ? 0 : 1, constraints & zFlag ? 0 : 1);
}

} // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() { GetWorld().GetSystem<PhysicsWorld>().Scene().AddBody(*this); }

void Rigidbody::OnDisable() {
    if (PhysicsWorld* physics = GetWorld().FindSystem<PhysicsWorld>()) physics->Scene().RemoveBody(*this);
}

void Rigidbody::SetMass(float mass) {
    // Written as a negation so that NaN, which fails every comparison, is raised to the minimum
    // too.
    if (!(mass >= MinimumMass)) {
        Log::Warning("Rigidbody on '" + GetObject().Name() + "': mass " + std::to_string(mass) + " raised to the minimum");
        mass = MinimumMass;
    }
    _mass = mass;
    // A kinematic body just remembers the mass; it is not handed to Bullet here.
    if (_data && !_kinematic) ApplyMassProperties();
}

void Rigidbody::ApplyMassProperties() {
    btRigidBody& body = *_data->body;
    btVector3 inertia(0, 0, 0);
    if (_data->compound->getNumChildShapes() > 0) _data->compound->calculateLocalInertia(_mass, inertia);
    else inertia = btVector3(1, 1, 1) * (0.1f * _mass);  // a body without shapes: a small solid ball
    body.setMassProps(_mass, inertia);
    // setMassProps changes the inertia in the body's own axes; this brings the world-space tensor
    // used by the solver up to date with it.
    body.updateInertiaTensor();
    ApplyFactors();
    WakeUnlessStartingAsleep();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (_kinematic == kinematic) return;
    _kinematic = kinematic;
    if (!_data) return;
    auto& scene = GetWorld().GetSystem<PhysicsWorld>().Scene();
    // The object may have been moved since the last step: start from where it is.
    _data->body->setWorldTransform(physics::PhysicsScene::BodyPoseFromObject(*this));
    // Bullet works out a kinematic body's velocity from the interpolation pose to the current one.
    // Left at the old pose, the jump would count as speed.
    _data->body->setInterpolationWorldTransform(_data->body->getWorldTransform());
    scene.ReaddBody(*this);
}

void Rigidbody::SetConstraints(int flags) {
    // Bits outside the flags are dropped: 9 becomes 8.
    _constraints = flags & FreezeAll;
    if (_data) ApplyFactors();
}

void Rigidbody::ApplyFactors() {
    btRigidBody& body = *_data->body;
    const btVector3 linear = FreeAxes(_constraints, FreezePositionX, FreezePositionY, FreezePositionZ);
    const btVector3 angular = FreeAxes(_constraints, FreezeRotationX, FreezeRotationY, FreezeRotationZ);
    body.setLinearFactor(linear);
    body.setAngularFactor(angular);
    // The factors limit what forces and impulses do from now on, not the speed the body already
    // has. With z frozen, a velocity of (3, 0, 2) has to become (3, 0, 0) here or the body would
    // drift on along z.
    body.setLinearVelocity(body.getLinearVelocity() * linear);
    body.setAngularVelocity(body.getAngularVelocity() * angular);
    WakeUnlessStartingAsleep();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    if (!_data || _kinematic) return;
    auto& scene = GetWorld().GetSystem<PhysicsWorld>().Scene();
    _data->body->setGravity(useGravity ? physics::ToBt(scene.Settings().gravity) : btVector3(0, 0, 0));
    // A sleeping body is not moved by gravity, so without this it would hang where it is after
    // gravity is switched on.
    _data->body->activate(true);
}

void Rigidbody::SetDrag(float drag) {
    _drag = std::max(drag, 0.0f);
    if (_data) ApplyDamping();
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    _angularDrag = std::max(angularDrag, 0.0f);
    if (_data) ApplyDamping();
}

void Rigidbody::ApplyDamping() {
    // Drag takes rate x step off the velocity each step; Bullet wants the fraction lost
    // per second, applied as (1 - fraction)^dt.
    auto fraction = [](float rate) {
        // With a step of 0.02 s, a rate of 1 keeps 0.98 per step and 0.98^50 = 0.364 over a
        // second, so Bullet gets 0.636. From a rate of 50 on nothing is kept and the fraction is
        // 1; the max keeps the base of pow from going negative.
        const float kept = std::max(0.0f, 1 - rate * Time::FixedDeltaTime);
        return std::clamp(1 - std::pow(kept, 1 / Time::FixedDeltaTime), 0.0f, 1.0f);
    };
    _data->body->setDamping(fraction(_drag), fraction(_angularDrag));
}

void Rigidbody::SetContinuous(bool continuous) {
    _continuous = continuous;
    if (_data) GetWorld().GetSystem<PhysicsWorld>().Scene().RebuildBody(*this);
}

void Rigidbody::SetCenterOfMass(const Vec3& local) {
    _centerOfMass = local;
    // The centre of mass is the origin of Bullet's body frame, so it cannot be changed as a plain
    // property of the live body.
    if (_data) GetWorld().GetSystem<PhysicsWorld>().Scene().RebuildBody(*this);
}

Vec3 Rigidbody::WorldCenterOfMass() const {
    if (_data) return physics::FromBt(_data->body->getCenterOfMassPosition());
    return GetTransform().TransformPoint(_centerOfMass);
}

Vec3 Rigidbody::Velocity() const { return _data ? physics::FromBt(_data->body->getLinearVelocity()) : Vec3(0); }

void Rigidbody::SetVelocity(const Vec3& velocity) {
    if (!_data || _kinematic) return;
    // Bullet stores a velocity as given, so the factor is applied here to keep frozen axes still.
    _data->body->setLinearVelocity(physics::ToBt(velocity) * _data->body->getLinearFactor());
    _data->body->activate(true);
}

Vec3 Rigidbody::AngularVelocity() const { return _data ? physics::FromBt(_data->body->getAngularVelocity()) : Vec3(0); }

void Rigidbody::SetAngularVelocity(const Vec3& velocity) {
    if (!_data || _kinematic) return;
    _data->body->setAngularVelocity(physics::ToBt(velocity) * _data->body->getAngularFactor());
    _data->body->activate(true);
}

Vec3 Rigidbody::VelocityAtPoint(const Vec3& worldPoint) const {
    if (!_data) return Vec3(0);
    const btRigidBody& body = *_data->body;
    // Despite its name, the Bullet call takes an offset from the centre of mass in world axes, and
    // returns linear velocity plus spin x offset. A body spinning at (0, 0, 2) without moving
    // gives (0, 6, 0) for a point 3 along x.
    return physics::FromBt(body.getVelocityInLocalPoint(physics::ToBt(worldPoint) - body.getCenterOfMassPosition()));
}

void Rigidbody::AddForce(const Vec3& force) {
    if (!_data || _kinematic) return;
    // Bullet adds forces up until they are cleared, so several calls before a step act together.
    _data->body->applyCentralForce(physics::ToBt(force));
    WakeIfSleeping();
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& worldPoint) {
    if (!_data || _kinematic) return;
    // The offset from the centre of mass is what makes the force turn the body; a force at the
    // centre itself only pushes.
    _data->body->applyForce(physics::ToBt(force), physics::ToBt(worldPoint) - _data->body->getCenterOfMassPosition());
    WakeIfSleeping();
}

void Rigidbody::AddImpulse(const Vec3& impulse) {
    if (!_data || _kinematic) return;
    _data->body->applyCentralImpulse(physics::ToBt(impulse));
    // Unlike the force calls, this restarts the sleep timer of a body that is already awake.
    _data->body->activate(true);
}

void Rigidbody::AddTorque(const Vec3& torque) {
    if (!_data || _kinematic) return;
    _data->body->applyTorque(physics::ToBt(torque));
    WakeIfSleeping();
}

void Rigidbody::AddExplosionForce(float force, const Vec3& centre, float radius, float upwardsModifier) {
    const Vec3 position = WorldCenterOfMass();
    const float distance = glm::length(position - centre);
    // Distance is measured from the real centre, not the lowered one. With radius 10 and distance
    // 4 the falloff is 0.6, so a force of 100 pushes with 60. A radius of 0 or less means no limit
    // and no falloff.
    if (radius > 0 && distance > radius) return;
    const float falloff = radius > 0 ? 1 - distance / radius : 1;
    // The direction comes from a centre lowered by the modifier, so blasts lift.
    Vec3 direction = position - (centre - Vec3(0, upwardsModifier, 0));
    const float length = glm::length(direction);
    // A body 3 along x from the centre with a modifier of 4 is pushed along (0.6, 0.8, 0). If the
    // two points coincide there is no direction to normalise, so the push goes straight up.
    direction = length > 1e-6f ? direction / length : Vec3(0, 1, 0);
    AddForce(direction * (force * falloff));
}

void Rigidbody::MovePosition(const Vec3& position) {
    // The transform is enough for a kinematic body, which reads its object's pose before the next
    // step. A dynamic one has to be moved along with it, keeping the object's rotation.
    GetTransform().SetPosition(position);
    if (!_data || _kinematic) return;
    GetWorld().GetSystem<PhysicsWorld>().Scene().TeleportBody(*this, position, GetTransform().Rotation());
}

void Rigidbody::MoveRotation(const Quat& rotation) {
    // For a dynamic body the transform is left alone here, and the scene is asked to turn the body
    // instead.
    if (!_data || _kinematic) {
        GetTransform().SetRotation(rotation);
        return;
    }
    GetWorld().GetSystem<PhysicsWorld>().Scene().TurnBody(*this, rotation);
}

void Rigidbody::Teleport(const Vec3& position, const Quat& rotation) {
    if (_data) GetWorld().GetSystem<PhysicsWorld>().Scene().TeleportBody(*this, position, rotation);
    else GetTransform().SetPositionAndRotation(position, rotation);
}

Vec3 Rigidbody::Position() const {
    if (!_data) return GetTransform().Position();
    // The object's origin lies at minus the centre of mass in the body's frame. With a centre of
    // (0, 1, 0), an unturned body at (5, 3, 0) has its object at (5, 2, 0).
    return physics::FromBt(_data->body->getWorldTransform() * (-physics::ToBt(_centerOfMass)));
}

Quat Rigidbody::Rotation() const {
    return _data ? physics::FromBt(_data->body->getWorldTransform().getRotation()) : GetTransform().Rotation();
}

bool Rigidbody::IsSleeping() const { return _data && _data->body->getActivationState() == ISLAND_SLEEPING; }

// Setting a body up before its first step leaves one built to start asleep so.
void Rigidbody::WakeUnlessStartingAsleep() {
    if (!_data->startingAsleep) _data->body->activate(true);
}

// A push wakes a sleeping body; it does not hold an awake one up from sleeping, or a
// ragdoll pinned at rest (pins pull at every step) would never sleep. Motion decides.
void Rigidbody::WakeIfSleeping() {
    if (!_data->body->isActive()) _data->body->activate(true);
}

void Rigidbody::WakeUp() {
    if (_data) _data->body->activate(true);
}

// Values go through the public setters, so they behave the same before and after the body exists.
// Some checks are stricter than the setters, so that a mistake in content is reported rather than
// quietly corrected.
void Rigidbody::DescribeFields(Binder<Rigidbody>& binder) {
    binder.Custom("mass", &Rigidbody::Mass, [](Rigidbody& body, const FieldValue& value) {
              const float mass = value.AsFloat();
              // Refuses 0, negatives and NaN. A tiny positive mass such as 0.00005 passes and is
              // then raised by SetMass with a warning.
              if (!(mass > 0)) value.Fail("mass must be greater than 0");
              body.SetMass(mass);
          })
        .Custom("isKinematic", &Rigidbody::IsKinematic, [](Rigidbody& body, const FieldValue& value) { body.SetKinematic(value.AsBool()); })
        .Custom("useGravity", &Rigidbody::UseGravity, [](Rigidbody& body, const FieldValue& value) { body.SetUseGravity(value.AsBool()); })
        .Custom("drag", &Rigidbody::Drag, [](Rigidbody& body, const FieldValue& value) { body.SetDrag(value.AsFloat()); })
        .Custom("angularDrag", &Rigidbody::AngularDrag, [](Rigidbody& body, const FieldValue& value) { body.SetAngularDrag(value.AsFloat()); })
        .Custom("continuous", &Rigidbody::Continuous, [](Rigidbody& body, const FieldValue& value) { body.SetContinuous(value.AsBool()); })
        .Custom("startAsleep", &Rigidbody::StartsAsleep, [](Rigidbody& body, const FieldValue& value) { body.SetStartAsleep(value.AsBool()); })
        .Custom("solverIterations", &Rigidbody::SolverIterations, [](Rigidbody& body, const FieldValue& value) {
            const int iterations = value.AsInt();
            if (iterations < 0) value.Fail("solver iterations must be 0 (the world's) or more");
            body.SetSolverIterations(iterations);
        })
        .Custom("centerOfMass", &Rigidbody::CenterOfMass, [](Rigidbody& body, const FieldValue& value) { body.SetCenterOfMass(value.AsVec3()); })
        .Custom("constraints", &Rigidbody::Constraints, [](Rigidbody& body, const FieldValue& value) {
            const int flags = value.AsInt();
            // SetConstraints would drop unknown bits, while here 9 is refused because bit 1 is no
            // flag.
            if (flags < 0 || (flags & ~FreezeAll)) value.Fail("constraints must be a sum of 2, 4, 8, 16, 32 and 64");
            body.SetConstraints(flags);
        });
}

} // namespace hf
