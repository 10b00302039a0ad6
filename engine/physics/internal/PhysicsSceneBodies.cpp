/*
 * Ties rigidbodies and colliders to Bullet objects and keeps the links between them in step. A
 * solid collider under a body becomes a child of that body's compound shape; a trigger, or a
 * collider with no body above it, gets a collision object of its own. New colliders wait until
 * FlushPendingColliders builds their shapes and hands them to the nearest body up the tree, while
 * AddBody claims those already built below it. Attaching and detaching change only the lists and
 * the standalone objects, so RebuildBody has to follow before a compound matches its list again.
 */
#include "engine/physics/internal/PhysicsScene.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace hf::physics {

namespace {

int LayerOf(const Component& component) { return component.GetObject().Layer(); }

// A root object has depth 0, its grandchild 2. AddBody stores the result for SortBodiesByDepth.
int DepthOf(const Object& object) {
    int depth = 0;
    for (const Object* parent = object.Parent(); parent; parent = parent->Parent()) ++depth;
    return depth;
}

} // namespace

// ---- bodies -----------------------------------------------------------------------

const BodyData& PhysicsScene::DataOf(const Rigidbody& body) { return *body.Data(); }

const ColliderData& PhysicsScene::DataOf(const Collider& collider) { return *collider.Data(); }

btTransform PhysicsScene::WorldPose(const Transform& transform) { return ToBt(transform.Position(), transform.Rotation()); }

// Bullet puts a body's origin at its centre of mass. An object at (0,0,0) turned 90 degrees about
// z, with its centre of mass at (0,1,0), gives a body at (-1,0,0). The object's scale plays no
// part.
btTransform PhysicsScene::BodyPoseFromObject(const Rigidbody& body) {
    btTransform pose = WorldPose(body.GetTransform());
    pose.setOrigin(pose * ToBt(body.CenterOfMass()));
    return pose;
}

// Undoes BodyPoseFromObject by stepping back from the centre of mass along the body's own axes;
// both must use the same CenterOfMass or the object shifts.
void PhysicsScene::WriteObjectPose(const Rigidbody& body, const btTransform& bodyPose) {
    const btVector3 origin = bodyPose * (-ToBt(body.CenterOfMass()));
    body.GetTransform().SetPositionAndRotation(FromBt(origin), FromBt(bodyPose.getRotation()));
}

void PhysicsScene::AddBody(Rigidbody& body) {
    auto data = std::make_unique<BodyData>();
    data->compound = _arena.Make<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, data->compound.get());
    data->body = _arena.Make<btRigidBody>(info);
    data->body->setUserIndex(BodyProxy);
    data->body->setUserPointer(&body);
    data->body->setWorldTransform(BodyPoseFromObject(body));
    data->body->setInterpolationWorldTransform(data->body->getWorldTransform());
    data->body->setFriction(0.6f);
    data->body->setRollingFriction(0);
    data->depth = DepthOf(body.GetObject());
    data->startingAsleep = body.StartsAsleep() && _solverSettings.restingBodiesSleep;
    // Stored before the claim below: NearestBody passes over bodies without data, so
    // ClaimCollidersBelow would find no collider belonging to this one.
    body._data = std::move(data);
    _bodies.push_back(&body);
    _bodiesSorted = false;
    ClaimCollidersBelow(body);
    RebuildBody(body);
    body.ApplyFactors();
    body.ApplyDamping();
    ReaddBody(body);
}

void PhysicsScene::RemoveBody(Rigidbody& body) {
    BodyData* data = body.Data();
    if (!data) return;
    UnbuildJointsOf(body);
    if (data->body->isInWorld()) _dynamics->removeRigidBody(data->body.get());
    // A copy, because DetachCollider erases from the very lists it was made from.
    std::vector<Collider*> owned = data->shapes;
    owned.insert(owned.end(), data->triggers.begin(), data->triggers.end());
    for (Collider* collider : owned) DetachCollider(*collider);
    std::erase(_bodies, &body);
    std::erase(_turning, &body);
    // Gone before the colliders look for a new owner, or NearestBody would hand them back to this
    // body.
    body._data.reset();
    // Its colliders fall to the next body up the tree, or become static.
    for (Collider* collider : owned) {
        if (collider->IsDestroyed()) continue;  // leaving the scene too
        Rigidbody* next = NearestBody(*collider);
        AttachCollider(*collider, next);
        if (next) RebuildBody(*next);
    }
}

// The contact and sweep queries read the layer from user index 2 rather than from the object, so a
// new layer counts for them only once this has run.
void PhysicsScene::UpdateProxyFlags(Rigidbody& body) {
    BodyData& data = *body.Data();
    data.body->setUserIndex2(LayerOf(body));
    data.body->setUserIndex3(HasBodyFlag | (body.IsKinematic() ? 0 : DynamicFlag));
}

void PhysicsScene::ReaddBody(Rigidbody& body) {
    BodyData& data = *body.Data();
    btRigidBody& rigid = *data.body;
    if (rigid.isInWorld()) _dynamics->removeRigidBody(&rigid);
    UpdateProxyFlags(body);
    // Both bits are cleared because setMassProps with a mass of 0 sets the static one, which a
    // body that was kinematic would otherwise carry into its dynamic life.
    int flags = rigid.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (body.IsKinematic()) {
        rigid.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid.setMassProps(0, btVector3(0, 0, 0));
        // The world inertia is cached: left as it was, the solver would still turn the body.
        rigid.updateInertiaTensor();
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        rigid.setAngularVelocity(btVector3(0, 0, 0));
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        rigid.setCollisionFlags(flags);
        body.ApplyMassProperties();
        // Forced, since a plain setActivationState does not bring a body out of
        // DISABLE_DEACTIVATION, the state its kinematic life left it in.
        rigid.forceActivationState(data.startingAsleep ? ISLAND_SLEEPING : ACTIVE_TAG);
        // Bullet wakes a body at the step unless it has been at rest for the sleeping time.
        rigid.setDeactivationTime(data.startingAsleep ? 2 * SleepingAfterSeconds : 0);
        if (_solverSettings.restingBodiesSleep) rigid.setSleepingThresholds(SleepingSpeed, SleepingTurnRate);
    }
    // Group and mask of -1 have every bit set, so a plain group-and-mask test turns no pair away;
    // layers travel in the user indices instead.
    _dynamics->addRigidBody(&rigid, -1, -1);
    // After addRigidBody, which gives a dynamic body the world's gravity and would overwrite the
    // body's own choice.
    if (!body.IsKinematic()) rigid.setGravity(body.UseGravity() ? ToBt(_settings.gravity) : btVector3(0, 0, 0));
    // Bullet works out a kinematic body's velocity from the gap between this pose and the world
    // pose; a stale one would read as motion.
    rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
}

// Brings the Bullet body in line with data.shapes and the centre of mass. It works on a body not
// yet in the world too, as in AddBody, and then skips the broadphase update.
void PhysicsScene::RebuildBody(Rigidbody& body) {
    BodyData& data = *body.Data();
    RebuildCompound(body);
    // The centre of mass may have moved: keep the object where it is.
    data.body->setWorldTransform(BodyPoseFromObject(body));
    // Also refreshes the interpolation pose and the world inertia. For a kinematic body Bullet
    // copies the interpolation pose from the current one, so setWorldTransform has to come first.
    data.body->setCenterOfMassTransform(data.body->getWorldTransform());
    if (!body.IsKinematic()) body.ApplyMassProperties();
    float minExtent = 0;
    for (Collider* collider : data.shapes)
        minExtent = minExtent == 0 ? collider->Data()->minExtent : std::min(minExtent, collider->Data()->minExtent);
    // The thinnest shape decides: with extents 0.4 and 0.2, a body moving more than 0.1 in a step
    // is swept as a sphere of radius 0.08. A body without solid shapes is not swept.
    if (body._continuous && minExtent > 0) {
        data.body->setCcdMotionThreshold(minExtent * 0.5f);
        data.body->setCcdSweptSphereRadius(minExtent * 0.4f);
    } else {
        // A threshold of 0 switches Bullet's sweep off.
        data.body->setCcdMotionThreshold(0);
    }
    if (data.body->isInWorld()) {
        _dynamics->updateSingleAabb(data.body.get());
        if (data.stepped) CleanPairs(*data.body);
    }
    // A body set to start asleep must not be woken by its own set-up or by colliders that arrive
    // later.
    if (!data.startingAsleep) data.body->activate(true);
}

// Children go in with the same order as data.shapes. OverlapSphere turns a child index back into a
// collider through that list, so the two must not drift apart.
void PhysicsScene::RebuildCompound(Rigidbody& body) {
    BodyData& data = *body.Data();
    btCompoundShape& compound = *data.compound;
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    // bodyLocal is measured from the object's origin, the compound from the centre of mass: with
    // the latter at (0,1,0), a shape at (0,1,0) ends up at the compound's origin.
    const btTransform toBody(btQuaternion::getIdentity(), -ToBt(body.CenterOfMass()));
    for (Collider* collider : data.shapes) compound.addChildShape(toBody * collider->Data()->bodyLocal, collider->Data()->shape.get());
    // Adding a child only grows the compound's box, so without this it would never shrink after a
    // collider left.
    compound.recalculateLocalAabb();
}

// Moves the object even when the body is not in the simulation. Velocities are left as they were.
void PhysicsScene::TeleportBody(Rigidbody& body, const Vec3& position, const Quat& rotation) {
    body.GetTransform().SetPositionAndRotation(position, rotation);
    BodyData* data = body.Data();
    if (!data) return;
    const btTransform pose = BodyPoseFromObject(body);
    data->body->setWorldTransform(pose);
    data->body->setInterpolationWorldTransform(pose);
    data->body->activate(true);
    body.GetTransform().LocalToWorld();
    // Marks the pose written above as already seen, so that it does not count as a move made from
    // outside.
    data->seenVersion = body.GetTransform().Version();
}

void PhysicsScene::TurnBody(Rigidbody& body, const Quat& rotation) {
    BodyData* data = body.Data();
    if (!data) return;
    // A sleeping body already there stays asleep (a stand-up keeps turning the hips for
    // 10 s); asking it to turn does not keep an awake body from sleeping either.
    constexpr btScalar SleepingTurn = 1e-3f;  // radians
    const btQuaternion target = ToBt(rotation);
    if (!data->body->isActive()) {
        if (data->body->getWorldTransform().getRotation().angleShortestPath(target) <= SleepingTurn) return;
        data->body->activate(true);
    }
    // turnPending mirrors membership of _turning: asking twice before a step keeps one entry, and
    // the last target wins.
    if (!data->turnPending) _turning.push_back(&body);
    data->turnPending = true;
    data->turnTarget = target;
}

// A teleported rotation would shift every joint anchor on the body at once and leave
// the limbs hanging from it to catch up; turning at the velocity that gets there in one
// step lets the solver carry them along (a body with frozen rotation turns exactly).
void PhysicsScene::StartTurns(float deltaSeconds) {
    for (Rigidbody* body : _turning) {
        BodyData& data = *body->Data();
        btQuaternion turn = data.turnTarget * data.body->getWorldTransform().getRotation().inverse();
        // q and -q are the same rotation, but a negative w gives the long way round: 350 degrees
        // one way becomes 10 the other.
        if (turn.getW() < 0) turn = -turn;
        data.angularKept = data.body->getAngularVelocity();
        // A turn of 0.1 rad in a step of 0.02 s needs 5 rad/s. With no turn left the angle is 0
        // and so is the velocity.
        data.body->setAngularVelocity(turn.getAxis() * (turn.getAngle() / deltaSeconds));
    }
}

// Gives back the spin each body had before StartTurns, so the turning velocity does not carry on
// after the step.
void PhysicsScene::EndTurns() {
    for (Rigidbody* body : _turning) {
        BodyData& data = *body->Data();
        data.body->setAngularVelocity(data.angularKept);
        data.turnPending = false;
    }
    _turning.clear();
}

// Only AddBody has to clear the flag, as erasing a body keeps the order of the rest. Bodies of
// equal depth stay in the order they were added.
void PhysicsScene::SortBodiesByDepth() {
    if (_bodiesSorted) return;
    std::stable_sort(_bodies.begin(), _bodies.end(), [](const Rigidbody* a, const Rigidbody* b) { return a->Data()->depth < b->Data()->depth; });
    _bodiesSorted = true;
}

// ---- colliders --------------------------------------------------------------------

Rigidbody* PhysicsScene::NearestBody(const Collider& collider) const {
    // Starts at the collider's own object, so a body beside the collider wins over one further up.
    for (const Object* object = &collider.GetObject(); object; object = object->Parent())
        if (Rigidbody* body = object->GetComponent<Rigidbody>(); body && body->Data()) return body;
    return nullptr;
}

// Until the flush the data has no shape; RemoveCollider and ClaimCollidersBelow recognise a
// waiting collider by that.
void PhysicsScene::AddCollider(Collider& collider) {
    auto data = std::make_unique<ColliderData>();
    data->owner = &collider;
    collider._data = std::move(data);
    _pendingColliders.push_back(&collider);
}

void PhysicsScene::FlushPendingColliders() {
    if (_pendingColliders.empty()) return;
    std::vector<Rigidbody*> changed;
    for (Collider* collider : _pendingColliders) {
        ColliderData& data = *collider->Data();
        data.shape = CreateShape(_arena, *collider, data.minExtent);
        Rigidbody* body = NearestBody(*collider);
        AttachCollider(*collider, body);
        // Each body is listed once, so five new colliders on one body cost a single rebuild.
        if (body && std::find(changed.begin(), changed.end(), body) == changed.end()) changed.push_back(body);
    }
    _pendingColliders.clear();
    for (Rigidbody* body : changed) RebuildBody(*body);
}

void PhysicsScene::RemoveCollider(Collider& collider) {
    if (!collider.Data()) return;
    if (!collider.Data()->shape) {  // never built
        std::erase(_pendingColliders, &collider);
        collider._data.reset();
        return;
    }
    // Read now, because DetachCollider sets it to null.
    Rigidbody* body = collider.Data()->body;
    DetachCollider(collider);
    collider._data.reset();
    if (!body) return;
    // A body leaving the scene with its colliders only needs to drop the shape.
    if (body->IsDestroyed()) RebuildCompound(*body);
    else RebuildBody(*body);
}

// Needs the shape built. A solid collider of a body returns early, without an object of its own;
// the others go on to AddStandalone.
void PhysicsScene::AttachCollider(Collider& collider, Rigidbody* body) {
    ColliderData& data = *collider.Data();
    data.body = body;
    const btTransform colliderPose = WorldPose(collider.GetTransform()) * btTransform(btQuaternion::getIdentity(), ToBt(collider.center));
    if (body && !collider.isTrigger) {
        data.bodyLocal = WorldPose(body->GetTransform()).inverse() * colliderPose;
        body->Data()->shapes.push_back(&collider);
        return;
    }
    if (body) {
        data.bodyLocal = WorldPose(body->GetTransform()).inverse() * colliderPose;
        body->Data()->triggers.push_back(&collider);
    } else {
        // Without a body there is nothing to be relative to, so bodyLocal holds the world pose.
        data.bodyLocal = colliderPose;
        _statics.push_back(&collider);
    }
    AddStandalone(collider);
}

void PhysicsScene::AddStandalone(Collider& collider) {
    ColliderData& data = *collider.Data();
    data.object = _arena.Make<btCollisionObject>();
    data.object->setCollisionShape(data.shape.get());
    data.object->setUserIndex(ColliderProxy);
    data.object->setUserPointer(&collider);
    data.object->setUserIndex2(LayerOf(collider));
    data.object->setUserIndex3((data.body ? HasBodyFlag : 0) | (collider.isTrigger ? TriggerFlag : 0));
    data.object->setFriction(0.6f);
    btTransform pose = data.bodyLocal;
    if (data.body) pose = WorldPose(data.body->GetTransform()) * data.bodyLocal;
    data.object->setWorldTransform(pose);
    if (collider.isTrigger) {
        // Added to the existing flags, as a new btCollisionObject is marked static and should stay
        // so.
        data.object->setCollisionFlags(data.object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // Bullet skips a pair when neither side is active; an awake trigger still meets sleeping
        // bodies.
        data.object->forceActivationState(DISABLE_DEACTIVATION);
    }
    collider.GetTransform().LocalToWorld();
    data.seenVersion = collider.GetTransform().Version();
    _dynamics->addCollisionObject(data.object.get(), -1, -1);
}

// Keeps the shape, so the collider can be attached again at once. A former body's compound still
// lists it until that body is rebuilt.
void PhysicsScene::DetachCollider(Collider& collider) {
    ColliderData& data = *collider.Data();
    if (data.object) {
        _dynamics->removeCollisionObject(data.object.get());
        data.object.reset();
    }
    if (data.body) {
        std::erase(data.body->Data()->shapes, &collider);
        std::erase(data.body->Data()->triggers, &collider);
    } else {
        std::erase(_statics, &collider);
    }
    data.body = nullptr;
}

void PhysicsScene::ClaimCollidersBelow(Rigidbody& body) {
    std::vector<Collider*> below;
    body.GetObject().GetComponentsInChildren<Collider>(below);
    for (Collider* collider : below) {
        // Leaves out colliders still waiting for the flush, those already on this body and those
        // with a nearer body in between.
        if (!collider->Data() || !collider->Data()->shape || collider->Data()->body == &body || NearestBody(*collider) != &body) continue;
        Rigidbody* previous = collider->Data()->body;
        DetachCollider(*collider);
        AttachCollider(*collider, &body);
        // The new owner is not rebuilt here; AddBody does that right after the claim.
        if (previous) RebuildBody(*previous);
    }
}
} // namespace hf::physics
