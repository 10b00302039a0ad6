#pragma once
// Joint: holds its object's Rigidbody to a connected body (or to the world when none).
// The anchor is in the object's local space; the connected side's anchor is taken from
// the bodies' relative pose when the joint is built (at enable, or when the connected
// body changes). A joint with a finite break force breaks when the solver needs more
// than that to hold it: it raises `broke` and destroys itself.
#include <limits>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Ref.h"
#include "engine/physics/DriveRequest.h"

namespace hf {

class Rigidbody;
namespace physics {
struct JointData;
class PhysicsScene;
}

class Joint : public Component {
public:
    Vec3 anchor{0};
    Vec3 axis{1, 0, 0};
    float breakForce = std::numeric_limits<float>::infinity();
    bool enableCollision = false;  // collisions between the two bodies
    // Solver iterations for this joint alone (0: the world's): a joint between bodies of
    // very different weight, such as a hand and a light sword, needs more to stay shut.
    int solverIterations = 0;

    Joint();
    ~Joint() override;

    Rigidbody* ConnectedBody() const { return _connectedBody.Get(); }
    void SetConnectedBody(Ref<Rigidbody> body);
    Rigidbody* Body() const;
    bool IsBuilt() const;

    // Raised after the step in which the joint broke, with the break force it passed.
    Event<float> broke;

    // Drives the body's rotation relative to the connected body toward `target` (both
    // as relative rotations of the bodies' objects): each axis turns at `rate` times
    // its remaining angle per second, with at most `maxTorque` newton-metres.
    void SetAngularDrive(const Quat& target, float rate, float maxTorque);
    void ClearAngularDrive();
    // The current rotation of the body's object relative to the connected body's.
    Quat RelativeRotation() const;
    // How far apart, in metres, the joint's two anchors stand in world space beyond
    // what its linear limits allow; 0 while the joint is not built.
    float Opening() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    friend class physics::PhysicsScene;
    physics::JointData* Data() const { return _data.get(); }
    // Describes the constraint built between the two bodies; frames are in the own
    // body's object space (the connected side is derived from the current pose).
    virtual void ConfigureConstraint(physics::JointData& data) const = 0;
    // Switches the constraint's own angular motors on or off with the drive's strength.
    virtual void ApplyDrive(physics::JointData& data, const physics::DriveRequest& drive) const = 0;
    // Sets the motors' speeds toward the drive's target from the bodies' current poses.
    virtual void AimDrive(physics::JointData& data, const physics::DriveRequest& drive) const = 0;
    // The part of the connected anchor's offset from the own one (along the joint's
    // axes) that the linear limits do not allow; every linear axis is locked unless
    // a joint says otherwise.
    virtual Vec3 BeyondLinearLimits(const Vec3& offset) const { return offset; }
    // Rebuilds the constraint with the current settings, keeping the current pose.
    void Rebuild();

    Ref<Rigidbody> _connectedBody;
    mutable Ref<Rigidbody> _body;  // the object's Rigidbody as last found: building a level asks often
    physics::DriveRequest _drive;
    std::unique_ptr<physics::JointData> _data;  // while the constraint is built
};

} // namespace hf
