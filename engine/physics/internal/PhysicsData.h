#pragma once
// Bullet-side state of bodies, colliders and joints, owned by their components.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/internal/BulletArena.h"
#include "engine/physics/internal/BulletMath.h"

namespace hf {
class Collider;
class Rigidbody;
class Joint;
}

namespace hf::physics {

class PhysicsScene;

// What a btCollisionObject stands for (its user index).
enum ProxyKind : int { BodyProxy = 1, ColliderProxy = 2 };
// Bits of a btCollisionObject's user index 3, read by the pair filter.
enum ProxyFlags : int { DynamicFlag = 1, HasBodyFlag = 2, TriggerFlag = 4 };

// The component a btCollisionObject stands for, when it stands for one of that kind.
inline Rigidbody* RigidbodyOf(const btCollisionObject& object) {
    return object.getUserIndex() == BodyProxy ? static_cast<Rigidbody*>(object.getUserPointer()) : nullptr;
}
inline Collider* ColliderOf(const btCollisionObject& object) {
    return object.getUserIndex() == ColliderProxy ? static_cast<Collider*>(object.getUserPointer()) : nullptr;
}

struct ColliderData {
    Collider* owner = nullptr;
    BulletArena::Ptr<btCollisionShape> shape;
    BulletArena::Ptr<btCollisionObject> object;  // own object when static or a trigger
    Rigidbody* body = nullptr;
    btTransform bodyLocal = btTransform::getIdentity();  // relative to the body's object
    float minExtent = 0;
    std::uint64_t seenVersion = 0;
};

struct BodyData {
    BulletArena::Ptr<btCompoundShape> compound;
    BulletArena::Ptr<btRigidBody> body;
    std::vector<Collider*> shapes;    // compound children, in child order
    std::vector<Collider*> triggers;  // follow the body as objects of their own
    std::vector<Joint*> joints;       // built joints that hold this body
    std::uint64_t seenVersion = 0;
    int depth = 0;
    // Built to start asleep and not stepped yet: setting it up (shapes, joints, drives)
    // leaves it asleep.
    bool startingAsleep = false;
    // Has taken part in a step: only then can its pairs hold contact algorithms, which
    // must be dropped when its shapes change.
    bool stepped = false;
    btVector3 originBefore{0, 0, 0};  // centre of mass as the step began, for sweeps
    // Velocities as the step began: contacts report the approach, not the rebound.
    btVector3 linearBefore{0, 0, 0};
    btVector3 angularBefore{0, 0, 0};
    // A rotation a script asked for, reached by turning through the next step so that
    // joints and contacts take part; the velocity it replaced is given back after.
    bool turnPending = false;
    btQuaternion turnTarget = btQuaternion::getIdentity();
    btVector3 angularKept{0, 0, 0};
};

struct JointData {
    PhysicsScene* scene = nullptr;
    Rigidbody* body = nullptr;
    Rigidbody* connected = nullptr;  // nullptr: held to the world
    btRigidBody* btBody = nullptr;
    btRigidBody* btConnected = nullptr;
    // Frames in each body's centre-of-mass space.
    btTransform frameOwn = btTransform::getIdentity();
    btTransform frameConnected = btTransform::getIdentity();
    BulletArena::Ptr<btTypedConstraint> constraint;
    // The drive's target when it was last aimed: a sleeping body wakes when its target
    // has since moved on.
    Quat aimedTarget{1, 0, 0, 0};

    // Places both frames at the joint's anchor with the given basis (object space),
    // the connected one where the current relative pose puts it.
    void SetFrames(const Vec3& anchor, const Quat& basis);
    // The turn the body still has to make for its rotation relative to the connected
    // body to become `target`, as a world axis times radians, the short way round.
    btVector3 TurnToward(const Quat& target) const;
};

} // namespace hf::physics
