// One world with the player's ragdoll on the sword and N enemy ragdolls standing on the
// ground, stepped 1,000 times through the engine and through plain Bullet with the same
// bodies and joints. Prints the time per step of each, then the overhead ratio at N = 12.
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "tests/engine/physics/RagdollFixture.h"

namespace {

constexpr int Steps = 1000;
constexpr float Spacing = 1.5f;

double EngineMillisecondsPerStep(int enemies) {
    hf::World world;
    hf::test::MakeGround(world, 0, 200);
    hf::test::Ragdoll player(world, hf::Vec3(-5, 3, 0), "Player");
    player.HangFromSword(world);
    std::vector<std::unique_ptr<hf::test::Ragdoll>> crowd;
    for (int i = 0; i < enemies; ++i) {
        crowd.push_back(std::make_unique<hf::test::Ragdoll>(world, hf::Vec3(i * Spacing, 0.01f, 0), "Enemy"));
        crowd.back()->puppet->pinWeight = 0.05f;
    }
    world.Frame(0.02f);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < Steps; ++i) world.Frame(0.02f);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / Steps;
}

// The same scene written directly against Bullet: compound shapes (limb shapes sit off
// their bodies' origins in content too), 6-DOF joints with angular motors as muscles.
class PlainScene {
public:
    PlainScene() : _dispatcher(&_configuration), _world(&_dispatcher, &_broadphase, &_solver, &_configuration) {
        _world.setGravity(btVector3(0, -9.81f, 0));
        auto ground = std::make_unique<btBoxShape>(btVector3(200, 0.5f, 200));
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(ground.get());
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        _world.addCollisionObject(object.get());
        _shapes.push_back(std::move(ground));
        _objects.push_back(std::move(object));
    }

    ~PlainScene() {
        for (auto& constraint : _constraints) _world.removeConstraint(constraint.get());
        for (auto& body : _bodies) _world.removeRigidBody(body.get());
        for (auto& object : _objects) _world.removeCollisionObject(object.get());
    }

    void AddRagdoll(const btVector3& base, bool hanging) {
        std::vector<btRigidBody*> limbs;
        for (const hf::test::LimbSpec& spec : hf::test::RagdollLimbs) {
            btRigidBody& body = AddBody(spec, base);
            limbs.push_back(&body);
            if (!spec.parent) {
                body.setAngularFactor(btVector3(0, 0, 0));
                body.setLinearFactor(btVector3(1, 1, 0));
                continue;
            }
            btRigidBody& parent = *limbs[ParentIndex(spec.parent)];
            const btVector3 anchor = base + btVector3(spec.jointAnchor.x, spec.jointAnchor.y, spec.jointAnchor.z);
            AddJoint(body, parent, anchor);
            AddMuscle(body, parent, anchor);
        }
        if (!hanging) return;
        btRigidBody& hips = *limbs[0];
        auto sword = std::make_unique<btCompoundShape>();
        _boxes.push_back(std::make_unique<btBoxShape>(btVector3(0.025f, 0.5f, 0.025f)));
        sword->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.5f, 0)), _boxes.back().get());
        const btVector3 at = hips.getWorldTransform().getOrigin() + btVector3(0, 1, 0);
        auto body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, sword.get()));
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setActivationState(DISABLE_DEACTIVATION);
        _world.addRigidBody(body.get());
        auto hinge = std::make_unique<btHingeConstraint>(hips, *body, btVector3(0, 1, 0), btVector3(0, 0, 0), btVector3(0, 0, 1), btVector3(0, 0, 1));
        _world.addConstraint(hinge.get(), true);
        _constraints.push_back(std::move(hinge));
        _shapes.push_back(std::move(sword));
        _bodies.push_back(std::move(body));
    }

    void Step() {
        // The muscles' targets are re-aimed every step, as the puppet does.
        for (auto* muscle : _muscles) {
            muscle->calculateTransforms();
            for (int axis = 0; axis < 3; ++axis) muscle->setTargetVelocity(3 + axis, -20 * muscle->getAngle(axis));
        }
        _world.stepSimulation(0.02f, 0, 0.02f);
    }

private:
    static std::size_t ParentIndex(const char* name) {
        for (std::size_t i = 0; i < std::size(hf::test::RagdollLimbs); ++i)
            if (std::string(hf::test::RagdollLimbs[i].name) == name) return i;
        return 0;
    }

    btRigidBody& AddBody(const hf::test::LimbSpec& spec, const btVector3& base) {
        std::unique_ptr<btCollisionShape> leaf;
        if (spec.shape == 'b') leaf = std::make_unique<btBoxShape>(btVector3(spec.size.x, spec.size.y, spec.size.z) * 0.5f);
        else if (spec.shape == 's') leaf = std::make_unique<btSphereShape>(spec.size.x);
        else leaf = std::make_unique<btCapsuleShape>(spec.size.x, spec.size.y - 2 * spec.size.x);
        auto compound = std::make_unique<btCompoundShape>();
        compound->addChildShape(btTransform::getIdentity(), leaf.get());
        btVector3 inertia;
        compound->calculateLocalInertia(spec.mass, inertia);
        auto body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(spec.mass, nullptr, compound.get(), inertia));
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), base + btVector3(spec.position.x, spec.position.y, spec.position.z)));
        body->setFriction(0.6f);
        const float extent = 2 * spec.size.x;
        body->setCcdMotionThreshold(extent * 0.5f);
        body->setCcdSweptSphereRadius(extent * 0.4f);
        _world.addRigidBody(body.get());
        _shapes.push_back(std::move(leaf));
        _shapes.push_back(std::move(compound));
        _bodies.push_back(std::move(body));
        return *_bodies.back();
    }

    void AddJoint(btRigidBody& body, btRigidBody& parent, const btVector3& anchor) {
        const btTransform inBody(btQuaternion::getIdentity(), anchor - body.getWorldTransform().getOrigin());
        const btTransform inParent(btQuaternion::getIdentity(), anchor - parent.getWorldTransform().getOrigin());
        auto joint = std::make_unique<btGeneric6DofSpring2Constraint>(body, parent, inBody, inParent);
        for (int axis = 0; axis < 3; ++axis) joint->setLimit(axis, 0, 0);
        joint->setLimit(3, -1.2f, 1.2f);
        joint->setLimit(4, -1.0f, 1.0f);
        joint->setLimit(5, -1.0f, 1.0f);
        _world.addConstraint(joint.get(), true);
        _constraints.push_back(std::move(joint));
    }

    void AddMuscle(btRigidBody& body, btRigidBody& parent, const btVector3& anchor) {
        const btTransform inBody(btQuaternion::getIdentity(), anchor - body.getWorldTransform().getOrigin());
        const btTransform inParent(btQuaternion::getIdentity(), anchor - parent.getWorldTransform().getOrigin());
        auto muscle = std::make_unique<btGeneric6DofSpring2Constraint>(parent, body, inParent, inBody);
        for (int axis = 0; axis < 6; ++axis) muscle->setLimit(axis, 1, -1);
        for (int axis = 3; axis < 6; ++axis) {
            muscle->enableMotor(axis, true);
            muscle->setMaxMotorForce(axis, 2000);
        }
        _world.addConstraint(muscle.get(), true);
        _muscles.push_back(muscle.get());
        _constraints.push_back(std::move(muscle));
    }

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher;
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world;
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    std::vector<std::unique_ptr<btBoxShape>> _boxes;
    std::vector<std::unique_ptr<btCollisionObject>> _objects;
    std::vector<std::unique_ptr<btRigidBody>> _bodies;
    std::vector<std::unique_ptr<btTypedConstraint>> _constraints;
    std::vector<btGeneric6DofSpring2Constraint*> _muscles;
};

double PlainMillisecondsPerStep(int enemies) {
    PlainScene scene;
    scene.AddRagdoll(btVector3(-5, 3, 0), true);
    for (int i = 0; i < enemies; ++i) scene.AddRagdoll(btVector3(i * Spacing, 0.01f, 0), false);
    scene.Step();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < Steps; ++i) scene.Step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / Steps;
}

} // namespace

int main() {
    double ratio = 0;
    for (int enemies : {1, 12, 50, 100}) {
        const double engine = EngineMillisecondsPerStep(enemies);
        const double plain = PlainMillisecondsPerStep(enemies);
        std::printf("N=%d engine_ms_per_step=%.4f bullet_ms_per_step=%.4f\n", enemies, engine, plain);
        if (enemies == 12) ratio = engine / plain;
    }
    std::printf("overhead_ratio=%.3f\n", ratio);
    return 0;
}
