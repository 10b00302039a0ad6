#include "engine/physics/internal/PhysicsScene.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/DynamicsWorld.h"
#include "engine/physics/internal/PairFilter.h"
#include "engine/physics/internal/SweepHit.h"

namespace hf::physics {

// ---- set-up and settings ----------------------------------------------------------

PhysicsScene::PhysicsScene(World& world) : _world(world), _contacts(world) {
    _configuration = std::make_unique<btDefaultCollisionConfiguration>();
    _dispatcher = std::make_unique<btCollisionDispatcher>(_configuration.get());
    _broadphase = std::make_unique<btDbvtBroadphase>();
    _solver = std::make_unique<IslandSolver>();
    _dynamics = std::make_unique<DynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(), _configuration.get());
    _filter = std::make_unique<PairFilter>(_settings);
    _dynamics->getPairCache()->setOverlapFilterCallback(_filter.get());
    _dynamics->setGravity(ToBt(_settings.gravity));
    // Static colliders update their bounds themselves when their object moves.
    _dynamics->setForceUpdateAllAabbs(false);
    SetSolver(_solverSettings);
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

void PhysicsScene::SetSolver(const SolverSettings& solver) {
    _solverSettings = solver;
    btContactSolverInfo& info = _dynamics->getSolverInfo();
    info.m_numIterations = solver.iterations;
    // Each island on its own, with the iterations its bodies ask for, ending once its
    // impulses no longer change (Bullet batches islands together and always runs every
    // iteration).
    info.m_minimumSolverBatchSize = solver.islandsSolvedAlone ? 1 : DefaultSolverBatchSize;
    info.m_leastSquaresResidualThreshold = solver.islandsSolvedAlone ? ConvergedResidual : 0;
    _solver->SetIterationsByBody(solver.islandsSolvedAlone);
    // Bullet keeps this for every world at once; all of ours share one solver setting.
    gDeactivationTime = solver.restingBodiesSleep ? SleepingAfterSeconds : DefaultSleepingAfterSeconds;
}

int PhysicsScene::BodyCount() const {
    return static_cast<int>(std::count_if(_bodies.begin(), _bodies.end(), [](const Rigidbody* body) { return body->Data()->body->isInWorld(); }));
}

void PhysicsScene::CleanPairs(btCollisionObject& object) {
    if (btBroadphaseProxy* proxy = object.getBroadphaseHandle())
        _broadphase->getOverlappingPairCache()->cleanProxyFromPairs(proxy, _dispatcher.get());
}

// ---- stepping and pose sync -------------------------------------------------------

void PhysicsScene::SyncBeforeStep() {
    FlushPendingColliders();
    SortBodiesByDepth();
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
        ReadMovedObject(*body);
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

void PhysicsScene::ReadMovedObject(Rigidbody& body) {
    BodyData& data = *body.Data();
    const Transform& transform = body.GetTransform();
    if (transform.Version() == data.seenVersion) return;
    const btTransform pose = BodyPoseFromObject(body);
    data.body->setWorldTransform(pose);
    if (!body.IsKinematic()) {
        // A script moved a dynamic body's object: a teleport, velocities kept. Placing a
        // body built to start asleep is part of building it.
        data.body->setInterpolationWorldTransform(pose);
        if (!data.startingAsleep) data.body->activate(true);
    }
    // A kinematic body joins no island: what hangs from it is woken here, or it would
    // sleep on where the body was.
    for (Joint* joint : data.joints) {
        joint->Data()->btBody->activate();
        joint->Data()->btConnected->activate();
    }
    data.seenVersion = transform.Version();
}

void PhysicsScene::SyncAfterStep() {
    // One walk over the bodies, parents before children, so each reads its parent's new pose.
    for (Rigidbody* body : _bodies) {
        BodyData& data = *body->Data();
        btRigidBody& rigid = *data.body;
        if (!rigid.isKinematicObject() && rigid.isActive()) {
            // Stopping one end of a joint would tear it open; the sub-steps catch those bodies.
            if (data.joints.empty()) StopAtFirstHit(data);
            WriteObjectPose(*body, rigid.getWorldTransform());
        }
        data.startingAsleep = false;
        data.stepped = true;
        // Read the pose, so that later moves of a parent bump the child's version.
        body->GetTransform().LocalToWorld();
        data.seenVersion = body->GetTransform().Version();
    }
}

// Bullet sweeps only bodies with a convex shape, and ours are compounds: a fast body is
// swept here instead, by its CCD sphere, and stopped where it first meets something, so
// the next step's contacts stop it instead of letting it pass.
void PhysicsScene::StopAtFirstHit(BodyData& data) {
    btRigidBody& rigid = *data.body;
    if (rigid.getCcdMotionThreshold() <= 0) return;
    const btVector3 to = rigid.getWorldTransform().getOrigin();
    if ((to - data.originBefore).length2() <= rigid.getCcdSquareMotionThreshold()) return;
    btSphereShape sphere(rigid.getCcdSweptSphereRadius());
    SweepHit hit(rigid, *_filter, data.originBefore, to);
    const btQuaternion rotation = rigid.getWorldTransform().getRotation();
    _dynamics->convexSweepTest(&sphere, btTransform(rotation, data.originBefore), btTransform(rotation, to), hit);
    if (!hit.hasHit()) return;
    btTransform stopped = rigid.getWorldTransform();
    stopped.setOrigin(data.originBefore.lerp(to, hit.m_closestHitFraction));
    rigid.setWorldTransform(stopped);
    rigid.setInterpolationWorldTransform(stopped);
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
    StartTurns(deltaSeconds);
    AimDrives();
    // A step of exactly subSteps sub-steps: the count is a power of two, so the sum of
    // the sub-steps is exact and Bullet keeps no remainder for the next step.
    const int subSteps = _solverSettings.subSteps;
    const btScalar subStep = deltaSeconds / subSteps;
    _dynamics->stepSimulation(subStep * subSteps, subSteps, subStep);
    EndTurns();
    SyncAfterStep();
    CheckBrokenJoints();
    _contacts.Gather(*_dispatcher);
}
} // namespace hf::physics
