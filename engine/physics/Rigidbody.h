#pragma once
// Rigidbody: puts its object under the physics. Colliders on its object and below
// (down to the next body) form its shape.
// - Dynamic: the physics writes the object's world pose after each step; a script
//   that moves the object teleports the body (velocities kept).
// - Kinematic: the body reads its object's world pose before each step, so one under a
//   moving parent rides with it and carries that motion's velocity to joints and contacts.
// Setters work before and after the body is in the world.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {

namespace physics {
struct BodyData;
class PhysicsScene;
}

// Rigidbody constraint flags; sums combine them (8 keeps a body in the z = 0 plane,
// 120 also keeps it upright).
enum RigidbodyConstraints : int {
    FreezeNone = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

class Rigidbody final : public Component {
public:
    static void DescribeFields(Binder<Rigidbody>& binder);
    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return _mass; }
    void SetMass(float mass);  // kilograms; values below 0.0001 are raised to it
    bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic);
    int Constraints() const { return _constraints; }
    void SetConstraints(int flags);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    float Drag() const { return _drag; }
    float AngularDrag() const { return _angularDrag; }
    void SetDrag(float drag);
    void SetAngularDrag(float angularDrag);
    // Continuous collision for fast bodies (on by default for dynamic bodies).
    void SetContinuous(bool continuous);
    bool Continuous() const { return _continuous; }
    // A body of a level that stands at rest as authored until something touches, cuts,
    // pushes or moves it: it does not cost the level's first steps. Read when it joins the
    // physics.
    void SetStartAsleep(bool startAsleep) { _startAsleep = startAsleep; }
    bool StartsAsleep() const { return _startAsleep; }
    // Solver iterations the body asks for (0: the world's): the island it is in, with
    // everything touching it, is solved with the most any of its bodies asks for, so
    // only the islands that need the effort pay for it.
    void SetSolverIterations(int iterations) { _solverIterations = iterations; }
    int SolverIterations() const { return _solverIterations; }

    // In the object's local space; the object keeps its pose when it changes.
    Vec3 CenterOfMass() const { return _centerOfMass; }
    void SetCenterOfMass(const Vec3& local);
    Vec3 WorldCenterOfMass() const;

    // Written straight into the body, replacing what the solver gave it.
    Vec3 Velocity() const;
    void SetVelocity(const Vec3& velocity);
    Vec3 AngularVelocity() const;  // radians per second
    void SetAngularVelocity(const Vec3& velocity);
    Vec3 VelocityAtPoint(const Vec3& worldPoint) const;

    // Applied during the next step; forces in newtons, impulses in newton-seconds.
    void AddForce(const Vec3& force);
    void AddForceAtPosition(const Vec3& force, const Vec3& worldPoint);
    void AddImpulse(const Vec3& impulse);
    void AddTorque(const Vec3& torque);
    // A force away from centre (shifted down by upwardsModifier for the direction),
    // falling off linearly to nothing at radius; once per call, however many colliders.
    void AddExplosionForce(float force, const Vec3& centre, float radius, float upwardsModifier = 0);

    // Kinematic bodies sweep to the pose over the next step (carrying its velocity).
    // A dynamic body is placed at the position, and turned to the rotation through the
    // next step, so the joints on it carry their limbs along instead of coming apart.
    void MovePosition(const Vec3& position);
    void MoveRotation(const Quat& rotation);
    // Places the body and its object at once, without any velocity from the jump.
    void Teleport(const Vec3& position, const Quat& rotation);
    Vec3 Position() const;
    Quat Rotation() const;

    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    void WakeIfSleeping();
    void WakeUnlessStartingAsleep();
    friend class physics::PhysicsScene;
    physics::BodyData* Data() const { return _data.get(); }

    void ApplyMassProperties();
    void ApplyFactors();
    void ApplyDamping();

    float _mass = 1;
    bool _kinematic = false;
    int _constraints = FreezeNone;
    bool _useGravity = true;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _continuous = true;
    bool _startAsleep = false;
    int _solverIterations = 0;
    Vec3 _centerOfMass{0};
    std::unique_ptr<physics::BodyData> _data;
};

} // namespace hf
