#include "engine/physics/internal/PhysicsScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace hf::physics {

// ---- set-up and settings ----------------------------------------------------------

namespace {

// Pairs worth testing: layers that collide, never two parts of one body, triggers
// only with a body on one side, solid pairs only with a dynamic body on one side.
class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsSettings& settings) : _settings(settings) {}

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
        if (!a || !b) return true;  // queries and objects that are not ours
        if (!a->getUserIndex() || !b->getUserIndex()) return true;
        if (!_settings.Collides(a->getUserIndex2(), b->getUserIndex2())) return false;
        if (OwnerOf(*a) && OwnerOf(*a) == OwnerOf(*b)) return false;
        const int flags = a->getUserIndex3() | b->getUserIndex3();
        if (flags & TriggerFlag) return (flags & HasBodyFlag) != 0;
        return (flags & DynamicFlag) != 0;
    }

private:
    static const Rigidbody* OwnerOf(const btCollisionObject& object) {
        if (object.getUserIndex() == BodyProxy) return static_cast<const Rigidbody*>(object.getUserPointer());
        return static_cast<const Collider*>(object.getUserPointer())->Data()->body;
    }

    const PhysicsSettings& _settings;
};

int LayerOf(const Component& component) { return component.GetObject().Layer(); }

int DepthOf(const Object& object) {
    int depth = 0;
    for (const Object* parent = object.Parent(); parent; parent = parent->Parent()) ++depth;
    return depth;
}

btTransform WorldPose(const Transform& transform) { return ToBt(transform.Position(), transform.Rotation()); }

} // namespace

PhysicsScene::PhysicsScene(World& world) : _world(world), _contacts(world) {
    _configuration = std::make_unique<btDefaultCollisionConfiguration>();
    _dispatcher = std::make_unique<btCollisionDispatcher>(_configuration.get());
    _broadphase = std::make_unique<btDbvtBroadphase>();
    _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    _dynamics = std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(), _configuration.get());
    _filter = std::make_unique<PairFilter>(_settings);
    _dynamics->getPairCache()->setOverlapFilterCallback(_filter.get());
    _dynamics->setGravity(ToBt(_settings.gravity));
    // Static colliders update their bounds themselves when their object moves.
    _dynamics->setForceUpdateAllAabbs(false);
}

PhysicsScene::~PhysicsScene() {
    // Components may outlive the world's system only in teardown; leave nothing dangling.
    for (Joint* joint : std::vector<Joint*>(_joints)) RemoveJoint(*joint);
    for (Rigidbody* body : std::vector<Rigidbody*>(_bodies)) {
        for (Collider* collider : std::vector<Collider*>(body->Data()->shapes)) collider->_data.reset();
        for (Collider* collider : std::vector<Collider*>(body->Data()->triggers)) {
            _dynamics->removeCollisionObject(collider->Data()->object.get());
            collider->_data.reset();
        }
        _dynamics->removeRigidBody(body->Data()->body.get());
        body->_data.reset();
    }
    for (Collider* collider : _statics) {
        _dynamics->removeCollisionObject(collider->Data()->object.get());
        collider->_data.reset();
    }
    for (Collider* collider : _pendingColliders) collider->_data.reset();
}

void PhysicsScene::SetSettings(const PhysicsSettings& settings) {
    _settings = settings;
    _dynamics->setGravity(ToBt(_settings.gravity));
    btCollisionObjectArray& objects = _dynamics->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        btCollisionObject& object = *objects[i];
        if (btRigidBody* body = btRigidBody::upcast(&object); body && !body->isStaticOrKinematicObject())
            body->setGravity(ToBt(_settings.gravity));
        CleanPairs(object);
        object.activate(true);
    }
}

void PhysicsScene::CleanPairs(btCollisionObject& object) {
    if (btBroadphaseProxy* proxy = object.getBroadphaseHandle())
        _broadphase->getOverlappingPairCache()->cleanProxyFromPairs(proxy, _dispatcher.get());
}

// ---- bodies -----------------------------------------------------------------------

btTransform PhysicsScene::BodyPoseFromObject(const Rigidbody& body) {
    btTransform pose = WorldPose(body.GetTransform());
    pose.setOrigin(pose * ToBt(body.CenterOfMass()));
    return pose;
}

void PhysicsScene::WriteObjectPose(const Rigidbody& body, const btTransform& bodyPose) {
    const btVector3 origin = bodyPose * (-ToBt(body.CenterOfMass()));
    body.GetTransform().SetPositionAndRotation(FromBt(origin), FromBt(bodyPose.getRotation()));
}

void PhysicsScene::AddBody(Rigidbody& body) {
    auto data = std::make_unique<BodyData>();
    data->compound = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, data->compound.get());
    data->body = std::make_unique<btRigidBody>(info);
    data->body->setUserIndex(BodyProxy);
    data->body->setUserPointer(&body);
    data->body->setWorldTransform(BodyPoseFromObject(body));
    data->body->setInterpolationWorldTransform(data->body->getWorldTransform());
    data->body->setFriction(0.6f);
    data->body->setRollingFriction(0);
    data->depth = DepthOf(body.GetObject());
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
    std::vector<Collider*> owned = data->shapes;
    owned.insert(owned.end(), data->triggers.begin(), data->triggers.end());
    for (Collider* collider : owned) DetachCollider(*collider);
    std::erase(_bodies, &body);
    body._data.reset();
    // Its colliders fall to the next body up the tree, or become static.
    for (Collider* collider : owned) {
        if (collider->IsDestroyed()) continue;  // leaving the scene too
        Rigidbody* next = NearestBody(*collider);
        AttachCollider(*collider, next);
        if (next) RebuildBody(*next);
    }
}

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
    int flags = rigid.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (body.IsKinematic()) {
        rigid.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid.setMassProps(0, btVector3(0, 0, 0));
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        rigid.setAngularVelocity(btVector3(0, 0, 0));
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        rigid.setCollisionFlags(flags);
        body.ApplyMassProperties();
        rigid.forceActivationState(ACTIVE_TAG);
        rigid.setDeactivationTime(0);
    }
    _dynamics->addRigidBody(&rigid, -1, -1);
    if (!body.IsKinematic()) rigid.setGravity(body.UseGravity() ? ToBt(_settings.gravity) : btVector3(0, 0, 0));
    rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
}

void PhysicsScene::RebuildBody(Rigidbody& body) {
    BodyData& data = *body.Data();
    RebuildCompound(body);
    // The centre of mass may have moved: keep the object where it is.
    data.body->setWorldTransform(BodyPoseFromObject(body));
    data.body->setCenterOfMassTransform(data.body->getWorldTransform());
    if (!body.IsKinematic()) body.ApplyMassProperties();
    float minExtent = 0;
    for (Collider* collider : data.shapes)
        minExtent = minExtent == 0 ? collider->Data()->minExtent : std::min(minExtent, collider->Data()->minExtent);
    if (body._continuous && minExtent > 0) {
        data.body->setCcdMotionThreshold(minExtent * 0.5f);
        data.body->setCcdSweptSphereRadius(minExtent * 0.4f);
    } else {
        data.body->setCcdMotionThreshold(0);
    }
    if (data.body->isInWorld()) {
        _dynamics->updateSingleAabb(data.body.get());
        CleanPairs(*data.body);
    }
    data.body->activate(true);
}

void PhysicsScene::RebuildCompound(Rigidbody& body) {
    BodyData& data = *body.Data();
    btCompoundShape& compound = *data.compound;
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    const btTransform toBody(btQuaternion::getIdentity(), -ToBt(body.CenterOfMass()));
    for (Collider* collider : data.shapes) compound.addChildShape(toBody * collider->Data()->bodyLocal, collider->Data()->shape.get());
    compound.recalculateLocalAabb();
}

void PhysicsScene::TeleportBody(Rigidbody& body, const Vec3& position, const Quat& rotation) {
    body.GetTransform().SetPositionAndRotation(position, rotation);
    BodyData* data = body.Data();
    if (!data) return;
    const btTransform pose = BodyPoseFromObject(body);
    data->body->setWorldTransform(pose);
    data->body->setInterpolationWorldTransform(pose);
    data->body->activate(true);
    body.GetTransform().LocalToWorld();
    data->seenVersion = body.GetTransform().Version();
}

void PhysicsScene::SortBodiesByDepth() {
    if (_bodiesSorted) return;
    std::stable_sort(_bodies.begin(), _bodies.end(), [](const Rigidbody* a, const Rigidbody* b) { return a->Data()->depth < b->Data()->depth; });
    _bodiesSorted = true;
}

// ---- colliders --------------------------------------------------------------------

Rigidbody* PhysicsScene::NearestBody(const Collider& collider) const {
    for (const Object* object = &collider.GetObject(); object; object = object->Parent())
        if (Rigidbody* body = object->GetComponent<Rigidbody>(); body && body->Data()) return body;
    return nullptr;
}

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
        data.shape = CreateShape(*collider, data.minExtent);
        Rigidbody* body = NearestBody(*collider);
        AttachCollider(*collider, body);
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
    Rigidbody* body = collider.Data()->body;
    DetachCollider(collider);
    collider._data.reset();
    if (!body) return;
    // A body leaving the scene with its colliders only needs to drop the shape.
    if (body->IsDestroyed()) RebuildCompound(*body);
    else RebuildBody(*body);
}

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
        data.bodyLocal = colliderPose;
        _statics.push_back(&collider);
    }
    AddStandalone(collider);
}

void PhysicsScene::AddStandalone(Collider& collider) {
    ColliderData& data = *collider.Data();
    data.object = std::make_unique<btCollisionObject>();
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
        data.object->setCollisionFlags(data.object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        data.object->forceActivationState(DISABLE_DEACTIVATION);
    }
    collider.GetTransform().LocalToWorld();
    data.seenVersion = collider.GetTransform().Version();
    _dynamics->addCollisionObject(data.object.get(), -1, -1);
}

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
        if (!collider->Data() || !collider->Data()->shape || collider->Data()->body == &body || NearestBody(*collider) != &body) continue;
        Rigidbody* previous = collider->Data()->body;
        DetachCollider(*collider);
        AttachCollider(*collider, &body);
        if (previous) RebuildBody(*previous);
    }
}

// ---- joints -----------------------------------------------------------------------

void PhysicsScene::AddJoint(Joint& joint) {
    if (std::find(_joints.begin(), _joints.end(), &joint) == _joints.end()) _joints.push_back(&joint);
}

void PhysicsScene::RemoveJoint(Joint& joint) {
    UnbuildJoint(joint);
    std::erase(_joints, &joint);
}

void PhysicsScene::BuildPendingJoints() {
    // A joint may already hold a drive request from before it could be built.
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
    if (joint._data) {  // keep a drive asked for before the joint could be built
        data->driveOn = joint._data->driveOn;
        data->driveTarget = joint._data->driveTarget;
        data->driveRate = joint._data->driveRate;
        data->driveTorque = joint._data->driveTorque;
    }
    joint._data = std::move(data);
    if (joint._data->driveOn) UpdateDrive(*joint._data);
    return true;
}

void PhysicsScene::UnbuildJoint(Joint& joint) {
    JointData* data = joint.Data();
    if (!data || !data->constraint) {
        return;
    }
    _dynamics->removeConstraint(data->constraint.get());
    if (data->drive) _dynamics->removeConstraint(data->drive.get());
    std::erase(_drives, data);
    data->btBody->activate(true);
    data->btConnected->activate(true);
    if (data->body->Data()) std::erase(data->body->Data()->joints, &joint);
    if (data->connected && data->connected->Data()) std::erase(data->connected->Data()->joints, &joint);
    // Keep only the drive request, so a rebuilt joint drives on.
    auto request = std::make_unique<JointData>();
    request->driveOn = data->driveOn;
    request->driveTarget = data->driveTarget;
    request->driveRate = data->driveRate;
    request->driveTorque = data->driveTorque;
    joint._data = request->driveOn ? std::move(request) : nullptr;
}

void PhysicsScene::UnbuildJointsOf(Rigidbody& body) {
    for (Joint* joint : std::vector<Joint*>(body.Data()->joints)) UnbuildJoint(*joint);
}

void PhysicsScene::UpdateDrive(JointData& data) {
    if (!data.constraint) return;  // applied once the joint is built
    if (!data.drive) {
        btTransform frameOwn(btQuaternion::getIdentity(), data.frameOwn.getOrigin());
        btTransform frameConnected = data.btConnected->getWorldTransform().inverse() * data.btBody->getWorldTransform() * frameOwn;
        data.drive = std::make_unique<btGeneric6DofSpring2Constraint>(*data.btConnected, *data.btBody, frameConnected, frameOwn);
        for (int axis = 0; axis < 6; ++axis) data.drive->setLimit(axis, 1, -1);  // free: the joint itself holds the limb
        _dynamics->addConstraint(data.drive.get(), true);
    }
    btGeneric6DofSpring2Constraint& drive = *data.drive;
    for (int axis = 0; axis < 3; ++axis) {
        drive.enableMotor(3 + axis, data.driveOn);
        drive.setMaxMotorForce(3 + axis, data.driveTorque);
    }
    const auto listed = std::find(_drives.begin(), _drives.end(), &data);
    if (data.driveOn && listed == _drives.end()) _drives.push_back(&data);
    if (!data.driveOn && listed != _drives.end()) _drives.erase(listed);
    data.btBody->activate();
}

void PhysicsScene::AimDrives() {
    for (JointData* data : _drives) {
        // The turn still to make, as a world axis times angle, spread over the drive's
        // axes; unlike per-axis Euler errors this finds the short way round from any pose.
        const btQuaternion wanted = data->btConnected->getWorldTransform().getRotation() * ToBt(data->driveTarget);
        btQuaternion error = wanted * data->btBody->getWorldTransform().getRotation().inverse();
        if (error.getW() < 0) error = -error;
        const btVector3 turn = error.getAxis() * error.getAngle();
        btGeneric6DofSpring2Constraint& drive = *data->drive;
        drive.calculateTransforms();
        // Bullet's motor velocity is the connected side's turn relative to the limb.
        for (int axis = 0; axis < 3; ++axis) drive.setTargetVelocity(3 + axis, -data->driveRate * turn.dot(drive.getAxis(axis)));
        data->btBody->activate();
    }
}

void PhysicsScene::CheckBrokenJoints() {
    for (Joint* joint : std::vector<Joint*>(_joints)) {
        JointData* data = joint->Data();
        if (!data || !data->constraint || data->constraint->isEnabled()) continue;
        // Bullet forgets the impulse once it disables the constraint: report the
        // threshold that was passed.
        RemoveJoint(*joint);
        _contacts.AddBrokenJoint(*joint, joint->breakForce);
    }
}

// ---- stepping and pose sync -------------------------------------------------------

void PhysicsScene::SyncBeforeStep() {
    FlushPendingColliders();
    SortBodiesByDepth();
    for (Rigidbody* body : _bodies) {
        BodyData& data = *body->Data();
        const Transform& transform = body->GetTransform();
        if (transform.Version() == data.seenVersion) continue;
        const btTransform pose = BodyPoseFromObject(*body);
        data.body->setWorldTransform(pose);
        if (!body->IsKinematic()) {
            // A script moved a dynamic body's object: a teleport, velocities kept.
            data.body->setInterpolationWorldTransform(pose);
            data.body->activate(true);
        }
        data.seenVersion = transform.Version();
    }
    for (Collider* collider : _statics) {
        ColliderData& data = *collider->Data();
        if (collider->GetTransform().Version() == data.seenVersion) continue;
        data.bodyLocal = WorldPose(collider->GetTransform()) * btTransform(btQuaternion::getIdentity(), ToBt(collider->center));
        data.object->setWorldTransform(data.bodyLocal);
        _dynamics->updateSingleAabb(data.object.get());
        data.seenVersion = collider->GetTransform().Version();
    }
    for (Rigidbody* body : _bodies) {
        BodyData& data = *body->Data();
        data.originBefore = data.body->getWorldTransform().getOrigin();
        data.linearBefore = data.body->getLinearVelocity();
        data.angularBefore = data.body->getAngularVelocity();
        if (data.triggers.empty()) continue;
        const btTransform objectPose = data.body->getWorldTransform() * btTransform(btQuaternion::getIdentity(), -ToBt(body->CenterOfMass()));
        for (Collider* trigger : data.triggers) {
            trigger->Data()->object->setWorldTransform(objectPose * trigger->Data()->bodyLocal);
            _dynamics->updateSingleAabb(trigger->Data()->object.get());
        }
    }
    BuildPendingJoints();
}

void PhysicsScene::SyncAfterStep() {
    for (Rigidbody* body : _bodies) {
        BodyData& data = *body->Data();
        if (body->IsKinematic() || !data.body->isActive()) continue;
        WriteObjectPose(*body, data.body->getWorldTransform());
    }
    // Read each pose once more so later moves of a parent bump the child's version.
    for (Rigidbody* body : _bodies) {
        body->GetTransform().LocalToWorld();
        body->Data()->seenVersion = body->GetTransform().Version();
    }
}

namespace {

// The first thing a body's swept sphere meets head-on among what the body collides with.
class SweepHit : public btCollisionWorld::ClosestConvexResultCallback {
public:
    SweepHit(const btRigidBody& self, const btOverlapFilterCallback& filter, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), _self(self), _filter(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!other || other == &_self || !other->hasContactResponse() || !_self.checkCollideWith(other)) return false;
        return _filter.needBroadphaseCollision(const_cast<btBroadphaseProxy*>(_self.getBroadphaseHandle()), proxy);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                    : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        if (normal.dot(m_convexToWorld - m_convexFromWorld) >= 0) return 1;  // moving away: not in the way
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

private:
    const btRigidBody& _self;
    const btOverlapFilterCallback& _filter;
};

} // namespace

// Bullet sweeps only bodies with a convex shape, and ours are compounds: a fast body is
// swept here instead, by its CCD sphere, and stopped where it first meets something, so
// the next step's contacts stop it instead of letting it pass.
void PhysicsScene::StopFastBodiesAtFirstHit() {
    for (Rigidbody* body : _bodies) {
        BodyData& data = *body->Data();
        btRigidBody& rigid = *data.body;
        if (body->IsKinematic() || !rigid.isActive() || rigid.getCcdMotionThreshold() <= 0) continue;
        const btVector3 to = rigid.getWorldTransform().getOrigin();
        if ((to - data.originBefore).length2() <= rigid.getCcdSquareMotionThreshold()) continue;
        btSphereShape sphere(rigid.getCcdSweptSphereRadius());
        SweepHit hit(rigid, *_filter, data.originBefore, to);
        const btQuaternion rotation = rigid.getWorldTransform().getRotation();
        _dynamics->convexSweepTest(&sphere, btTransform(rotation, data.originBefore), btTransform(rotation, to), hit);
        if (!hit.hasHit()) continue;
        btTransform stopped = rigid.getWorldTransform();
        stopped.setOrigin(data.originBefore.lerp(to, hit.m_closestHitFraction));
        rigid.setWorldTransform(stopped);
        rigid.setInterpolationWorldTransform(stopped);
    }
}

// Bodies of objects destroyed this frame leave the simulation at once, with their joints:
// stepping them would only cost time and push the living through shared joints (an
// old hero's hinge on the sword during a level refresh).
void PhysicsScene::RetireDestroyedBodies() {
    for (Rigidbody* body : _bodies) {
        if (!body->IsDestroyed() || !body->Data()->body->isInWorld()) continue;
        UnbuildJointsOf(*body);
        _dynamics->removeRigidBody(body->Data()->body.get());
    }
}

void PhysicsScene::Step(float deltaSeconds) {
    RetireDestroyedBodies();
    SyncBeforeStep();
    AimDrives();
    _dynamics->stepSimulation(deltaSeconds, 0, deltaSeconds);
    StopFastBodiesAtFirstHit();
    SyncAfterStep();
    CheckBrokenJoints();
    _contacts.Gather(*_dispatcher);
}

// ---- queries ----------------------------------------------------------------------

int PhysicsScene::OverlapSphere(const Vec3& centre, float radius, Collider** results, int capacity, std::uint32_t layerMask) {
    if (!results || capacity <= 0 || !(radius > 0)) return 0;
    FlushPendingColliders();
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(centre)));

    struct Collect : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* probe = nullptr;
        std::vector<Collider*> found;
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                                 const btCollisionObjectWrapper* wrap1, int, int index1) override {
            if (point.getDistance() > 0) return 0;
            const bool probeFirst = wrap0->getCollisionObject() == probe;
            const btCollisionObject* object = probeFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
            const int index = probeFirst ? index1 : index0;
            Collider* collider = nullptr;
            if (object->getUserIndex() == ColliderProxy) {
                collider = static_cast<Collider*>(object->getUserPointer());
            } else if (object->getUserIndex() == BodyProxy) {
                const auto& shapes = static_cast<Rigidbody*>(object->getUserPointer())->Data()->shapes;
                if (index >= 0 && index < static_cast<int>(shapes.size())) collider = shapes[static_cast<std::size_t>(index)];
            }
            if (collider && std::find(found.begin(), found.end(), collider) == found.end()) found.push_back(collider);
            return 0;
        }
    } collect;
    collect.probe = &probe;
    _dynamics->contactTest(&probe, collect);

    std::erase_if(collect.found, [layerMask](const Collider* c) { return !((layerMask >> c->GetObject().Layer()) & 1u); });
    std::vector<std::pair<float, Collider*>> ordered;
    ordered.reserve(collect.found.size());
    for (Collider* collider : collect.found) ordered.emplace_back(glm::length(collider->WorldCenter() - centre), collider);
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second->Id() < b.second->Id();
    });
    const int count = std::min(capacity, static_cast<int>(ordered.size()));
    for (int i = 0; i < count; ++i) results[i] = ordered[static_cast<std::size_t>(i)].second;
    return count;
}

} // namespace hf::physics
