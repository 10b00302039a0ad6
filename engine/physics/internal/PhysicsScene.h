#pragma once
// The Bullet world behind PhysicsWorld and the bookkeeping that ties bodies,
// colliders and joints to it.
//
// PhysicsScene.cpp holds set-up and stepping, PhysicsSceneBodies.cpp bodies and
// colliders, PhysicsSceneJoints.cpp joints and their drives, PhysicsSceneQueries.cpp
// queries.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/SolverSettings.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/IslandSolver.h"
#include "engine/physics/internal/PhysicsData.h"

namespace hf {
class World;
class Transform;
}

namespace hf::physics {

class PhysicsScene {
public:
    explicit PhysicsScene(World& world);
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    btDiscreteDynamicsWorld& Dynamics() { return *_dynamics; }
    // Where bodies, shapes and constraints of this scene are made.
    BulletArena& Arena() { return _arena; }
    World& GetWorld() const { return _world; }
    // The simulation's side of a body or collider, for the rest of the physics internals
    // (the public classes keep it private).
    static const BodyData& DataOf(const Rigidbody& body);
    static const ColliderData& DataOf(const Collider& collider);
    const PhysicsSettings& Settings() const { return _settings; }
    void SetSettings(const PhysicsSettings& settings);
    const SolverSettings& Solver() const { return _solverSettings; }
    // Bodies take their sleeping and joints their error reduction and break threshold from
    // it as they are made: set it before the first body.
    void SetSolver(const SolverSettings& solver);
    // Bodies taking part in the simulation now.
    int BodyCount() const;

    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    // Re-reads mass, centre of mass and shapes; the object keeps its pose.
    void RebuildBody(Rigidbody& body);
    // Kinematic and dynamic bodies sit in the world differently; switching re-adds it.
    void ReaddBody(Rigidbody& body);
    void TeleportBody(Rigidbody& body, const Vec3& position, const Quat& rotation);
    // Turns a dynamic body to the rotation through the next step.
    void TurnBody(Rigidbody& body, const Quat& rotation);

    // Colliders take their shape at the next step or query, so fields set right after
    // AddComponent count.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void FlushPendingColliders();

    // Joints are built at the next step once both bodies are in the world.
    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);
    // Switches a built joint's drive on or off and sets its strength from its request;
    // the drive is aimed at its target from the bodies' poses at every step.
    void UpdateDrive(Joint& joint);

    void Step(float deltaSeconds);
    void Dispatch() { _contacts.Dispatch(); }

    int OverlapSphere(const Vec3& centre, float radius, Collider** results, int capacity, std::uint32_t layerMask);
    // How deep the body sinks into the solid colliders the mask and the layer matrix accept.
    float Penetration(const Rigidbody& body, std::uint32_t layerMask, bool staticOnly);
    bool SphereCast(const Vec3& from, const Vec3& to, float radius, std::uint32_t layerMask, Vec3& centre, Vec3& normal);
    bool Touches(const Rigidbody& body, std::uint32_t layerMask, float within);

    // Pose of a body's centre of mass from its object's world pose, and back.
    static btTransform BodyPoseFromObject(const Rigidbody& body);
    static void WriteObjectPose(const Rigidbody& body, const btTransform& bodyPose);

private:
    // A body slower than both for SleepingAfterSeconds falls asleep (Bullet's own 0.8 m/s
    // and 1 rad/s for 2 s would still a ragdoll slumping against a wall).
    static constexpr float SleepingSpeed = 0.05f;     // m/s
    static constexpr float SleepingTurnRate = 0.2f;   // rad/s
    static constexpr float SleepingAfterSeconds = 0.5f;
    static constexpr float DefaultSleepingAfterSeconds = 2.0f;
    // Bullet's own: islands are solved together until they hold this many constraints.
    static constexpr int DefaultSolverBatchSize = 128;
    // An island's iterations stop once no row's impulse changed by more than 0.01 N s (the
    // square of it) in the last: a tenth of that kept the hero's island iterating to the
    // end in every calm moment, for nothing the tests could see.
    static constexpr float ConvergedResidual = 1e-4f;

    static btTransform WorldPose(const Transform& transform);
    Rigidbody* NearestBody(const Collider& collider) const;
    void AttachCollider(Collider& collider, Rigidbody* body);
    void DetachCollider(Collider& collider);
    void ClaimCollidersBelow(Rigidbody& body);
    void RebuildCompound(Rigidbody& body);
    void AddStandalone(Collider& collider);
    void UpdateProxyFlags(Rigidbody& body);
    void CleanPairs(btCollisionObject& object);
    void BuildPendingJoints();
    void RetireDestroyedBodies();
    bool BuildJoint(Joint& joint);
    void ApplyDriveRequest(Joint& joint, bool wake);
    void SetErrorCorrection(Joint& joint) const;
    void UnbuildJoint(Joint& joint);
    void UnbuildJointsOf(Rigidbody& body);
    // The simulation's body of a Rigidbody that takes part in it now, else null.
    static btRigidBody* SimulatedBody(const Rigidbody& body);
    void SyncBeforeStep();
    void StartTurns(float deltaSeconds);
    void EndTurns();
    // Takes the pose of a body whose object was moved since the last step.
    void ReadMovedObject(Rigidbody& body);
    void SyncAfterStep();
    void AimDrives();
    void StopAtFirstHit(BodyData& data);
    void CheckBrokenJoints();
    void SortBodiesByDepth();

    World& _world;
    PhysicsSettings _settings;
    SolverSettings _solverSettings;
    BulletArena _arena;  // first in, last out: whatever Bullet holds lives in it
    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<IslandSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _dynamics;
    std::unique_ptr<btOverlapFilterCallback> _filter;
    std::vector<Rigidbody*> _bodies;  // parents before children once sorted
    bool _bodiesSorted = true;
    std::vector<Rigidbody*> _turning;  // bodies with a turn pending, so a step walks only them
    std::vector<Collider*> _pendingColliders;
    std::vector<Collider*> _statics;  // standalone colliders without a body
    std::vector<Joint*> _joints;      // enabled joints, built or waiting
    std::vector<Joint*> _waiting;     // enabled joints not built yet
    std::vector<Joint*> _drives;      // built joints whose drive is on
    std::vector<Joint*> _breakable;   // built joints with a break force
    ContactTracker _contacts;
};

// Builds the Bullet shape of a collider, scaled by its object's scale.
BulletArena::Ptr<btCollisionShape> CreateShape(BulletArena& arena, const Collider& collider, float& minExtent);

} // namespace hf::physics
