// One world with the player's ragdoll on the sword and N enemy ragdolls standing on the
// ground, stepped through the engine and through plain Bullet with the same bodies,
// joints and solver settings. Prints the time per step of each, their ratio and the
// largest joint opening of each side for every N, the largest opening of the whole run,
// and last the largest ratio. Arguments, if any, are the values of N to run, optionally
// after "engine" or "plain" to step that side only: for profiling one side at one N
// (the ratios printed then mean nothing).
// The machine is shared: time is the thread's own processor time, not the clock's, and
// the two sides take turns in short blocks of steps, so both meet the same disturbances;
// the ratio is the median of the blocks' ratios.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/ThreadTime.h"
#include "support/RagdollFixture.h"
#include "engine/physics/SolverSettings.h"

namespace {

constexpr int Blocks = 30;
constexpr int StepsPerBlock = 10;
constexpr float Spacing = 1.5f;
constexpr float EnemyPinWeight = 0.05f;
// The game's solver settings as plain Bullet can take them: the engine's sub-steps and world
// iterations (SolverSettings; the more the hero's bodies ask for need islands solved one by
// one, which plain Bullet does not do), the grip's own iterations (content/templates/Player.json)
// and the enemies' limbs held in the plane (content/templates/enemies/Enemy.json). Both sides
// report their joint openings, which stay equal as long as the settings agree.
constexpr int SubSteps = hf::SolverSettings::Game().subSteps;
constexpr int SolverIterations = hf::SolverSettings::Game().iterations;
constexpr float JointErrorReduction = hf::SolverSettings::Game().jointErrorReduction;
constexpr int GripIterations = 50;
constexpr int EnemyLimbConstraints = hf::FreezePositionZ | hf::FreezeRotationX | hf::FreezeRotationY;

using hf::bench::ThreadMilliseconds;

class EngineScene {
public:
    explicit EngineScene(int enemies) : _player(_world, hf::Vec3(-5, 3, 0), "Player") {
        // Like for like: the plain program keeps every driven body awake and solves every
        // island to the last iteration, as the game did before its ragdolls slept.
        hf::SolverSettings solver = hf::SolverSettings::Game();
        solver.restingBodiesSleep = false;
        solver.islandsSolvedAlone = false;
        _world.GetSystem<hf::PhysicsWorld>().SetSolver(solver);
        hf::test::MakeGround(_world, 0, 200);
        _player.HangFromSword(_world);
        _player.hips->GetObject().GetComponent<hf::HingeJoint>()->solverIterations = GripIterations;
        for (int i = 0; i < enemies; ++i) {
            _crowd.push_back(std::make_unique<hf::test::Ragdoll>(_world, hf::Vec3(i * Spacing, 0.01f, 0), "Enemy"));
            _crowd.back()->puppet->pinWeight = EnemyPinWeight;
            for (const auto& [name, joint] : _crowd.back()->joints) joint->Body()->SetConstraints(EnemyLimbConstraints);
        }
        _world.Frame(0.02f);
        _joints.push_back(_player.hips->GetObject().GetComponent<hf::HingeJoint>());
        for (const auto& [name, joint] : _player.joints) _joints.push_back(joint);
        for (const auto& ragdoll : _crowd)
            for (const auto& [name, joint] : ragdoll->joints) _joints.push_back(joint);
    }

    void Step() { _world.Frame(0.02f); }

    float LargestJointOpening() const {
        float largest = 0;
        for (const hf::Joint* joint : _joints) largest = std::max(largest, joint->Opening());
        return largest;
    }

private:
    hf::World _world;
    hf::test::Ragdoll _player;
    std::vector<std::unique_ptr<hf::test::Ragdoll>> _crowd;
    std::vector<const hf::Joint*> _joints;
};

// The same scene written directly against Bullet, doing the same physical work as the
// engine: compound shapes (limb shapes sit off their bodies' origins in content too),
// 6-DOF joints with the same limits whose own angular motors are the muscles, re-aimed
// every step at the standing pose with the puppet's rate and torque, the puppet's pin
// forces, and the same sub-steps, iterations and joint error reduction.
// Only the engine's own work is missing: components, pose sync, contact tracking.
class PlainScene {
public:
    PlainScene() : _dispatcher(&_configuration), _world(&_dispatcher, &_broadphase, &_solver, &_configuration) {
        _world.setGravity(btVector3(0, -9.81f, 0));
        _world.getSolverInfo().m_numIterations = SolverIterations;
        _world.setForceUpdateAllAabbs(false);  // the ground never moves
        auto ground = std::make_unique<btBoxShape>(btVector3(200, 0.5f, 200));
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(ground.get());
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        object->setFriction(0.6f);
        _world.addCollisionObject(object.get());
        _shapes.push_back(std::move(ground));
        _objects.push_back(std::move(object));
    }

    ~PlainScene() {
        for (auto& constraint : _constraints) _world.removeConstraint(constraint.get());
        for (auto& body : _bodies) _world.removeRigidBody(body.get());
        for (auto& object : _objects) _world.removeCollisionObject(object.get());
    }

    void AddRagdoll(const btVector3& base, bool hanging, float pinWeight) {
        Puppet puppet;
        puppet.pinWeight = pinWeight;
        std::vector<btRigidBody*> limbs;
        float totalMass = 0;
        for (const hf::test::LimbSpec& spec : hf::test::RagdollLimbs) {
            btRigidBody& body = AddBody(spec, base);
            limbs.push_back(&body);
            puppet.pins.push_back({&body, body.getWorldTransform().getOrigin(), spec.mass});
            totalMass += spec.mass;
            if (!spec.parent) {
                body.setAngularFactor(btVector3(0, 0, 0));
                body.setLinearFactor(btVector3(1, 1, 0));
                continue;
            }
            if (!hanging) {
                body.setAngularFactor(btVector3(0, 0, 1));
                body.setLinearFactor(btVector3(1, 1, 0));
            }
            btRigidBody& parent = *limbs[ParentIndex(spec.parent)];
            const btVector3 anchor = base + btVector3(spec.jointAnchor.x, spec.jointAnchor.y, spec.jointAnchor.z);
            puppet.muscles.push_back({&AddJoint(body, parent, anchor), &body, &parent});
        }
        const float torque = MuscleSpring * totalMass * TorquePerSpringKilogram;
        for (const Muscle& muscle : puppet.muscles)
            for (int axis = 3; axis < 6; ++axis) muscle.joint->setMaxMotorForce(axis, torque);
        _puppets.push_back(std::move(puppet));
        if (hanging) HangFromSword(*limbs[0]);
    }

    void Step() {
        for (Puppet& puppet : _puppets) {
            for (const Muscle& muscle : puppet.muscles) Aim(muscle);
            if (puppet.pinWeight > 0)
                for (const Pin& pin : puppet.pins) PullToward(pin, puppet.pinWeight);
        }
        const btScalar subStep = 0.02f / SubSteps;
        _world.stepSimulation(subStep * SubSteps, SubSteps, subStep);
    }

    // How far apart the two ends of the worst joint are (none of them may slide).
    float LargestJointOpening() const {
        float largest = 0;
        for (const auto& constraint : _constraints) {
            btTransform inA, inB;
            if (constraint->getConstraintType() == HINGE_CONSTRAINT_TYPE) {
                const auto& hinge = static_cast<const btHingeConstraint&>(*constraint);
                inA = hinge.getAFrame();
                inB = hinge.getBFrame();
            } else {
                const auto& joint = static_cast<const btGeneric6DofSpring2Constraint&>(*constraint);
                inA = joint.getFrameOffsetA();
                inB = joint.getFrameOffsetB();
            }
            const btVector3 a = constraint->getRigidBodyA().getWorldTransform() * inA.getOrigin();
            const btVector3 b = constraint->getRigidBodyB().getWorldTransform() * inB.getOrigin();
            largest = std::max(largest, static_cast<float>((a - b).length()));
        }
        return largest;
    }

private:
    // The puppet's muscle rate at spring 100 / damper 5 (the ratio; its stiffness factor is 1
    // there), torque per spring and kilogram, and pin spring.
    static constexpr float MuscleSpring = 100;
    static constexpr float MuscleRate = 100.0f / 5.0f;
    static constexpr float TorquePerSpringKilogram = 0.4f;
    static constexpr float PinStiffness = 400;
    static constexpr float PinDamping = 40;

    struct Muscle {
        btGeneric6DofSpring2Constraint* joint;
        btRigidBody* limb;
        btRigidBody* parent;
    };
    struct Pin {
        btRigidBody* limb;
        btVector3 target;
        float mass;
    };
    struct Puppet {
        std::vector<Muscle> muscles;
        std::vector<Pin> pins;
        float pinWeight = 0;
    };

    // The standing pose has every limb level with its parent: turn the limb by what
    // is left of that, axis times angle, spread over the drive's axes.
    static void Aim(const Muscle& muscle) {
        btQuaternion error = muscle.parent->getWorldTransform().getRotation() * muscle.limb->getWorldTransform().getRotation().inverse();
        if (error.getW() < 0) error = -error;
        const btVector3 turn = error.getAxis() * error.getAngle();
        muscle.joint->calculateTransforms();
        for (int axis = 0; axis < 3; ++axis) muscle.joint->setTargetVelocity(3 + axis, MuscleRate * turn.dot(muscle.joint->getAxis(axis)));
        muscle.limb->activate();
    }

    static void PullToward(const Pin& pin, float weight) {
        const btVector3 error = pin.target - pin.limb->getWorldTransform().getOrigin();
        pin.limb->applyCentralForce(pin.mass * weight * (PinStiffness * error - PinDamping * pin.limb->getLinearVelocity()));
        pin.limb->activate(true);
    }

    static std::size_t ParentIndex(const char* name) {
        for (std::size_t i = 0; i < std::size(hf::test::RagdollLimbs); ++i)
            if (std::string(hf::test::RagdollLimbs[i].name) == name) return i;
        return 0;
    }

    void HangFromSword(btRigidBody& hips) {
        auto sword = std::make_unique<btCompoundShape>();
        _boxes.push_back(std::make_unique<btBoxShape>(btVector3(0.025f, 0.5f, 0.025f)));
        sword->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.5f, 0)), _boxes.back().get());
        const btVector3 at = hips.getWorldTransform().getOrigin() + btVector3(0, 1, 0);
        // Placed through the construction info, not setWorldTransform: a kinematic body takes
        // its velocity from its last pose, which would otherwise be the origin.
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, sword.get());
        info.m_startWorldTransform.setOrigin(at);
        auto body = std::make_unique<btRigidBody>(info);
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setActivationState(DISABLE_DEACTIVATION);
        _world.addRigidBody(body.get());
        auto hinge = std::make_unique<btHingeConstraint>(hips, *body, btVector3(0, 1, 0), btVector3(0, 0, 0), btVector3(0, 0, 1), btVector3(0, 0, 1));
        hinge->setLimit(1, -1);
        hinge->setParam(BT_CONSTRAINT_ERP, JointErrorReduction, -1);
        hinge->setParam(BT_CONSTRAINT_STOP_ERP, JointErrorReduction, -1);
        hinge->setOverrideNumSolverIterations(GripIterations);
        _world.addConstraint(hinge.get(), true);
        _constraints.push_back(std::move(hinge));
        _shapes.push_back(std::move(sword));
        _bodies.push_back(std::move(body));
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
        btRigidBody::btRigidBodyConstructionInfo info(spec.mass, nullptr, compound.get(), inertia);
        info.m_startWorldTransform.setOrigin(base + btVector3(spec.position.x, spec.position.y, spec.position.z));
        auto body = std::make_unique<btRigidBody>(info);
        body->setFriction(0.6f);
        body->setDamping(0, AngularDamping);
        const float extent = 2 * spec.size.x;
        body->setCcdMotionThreshold(extent * 0.5f);
        body->setCcdSweptSphereRadius(extent * 0.4f);
        _world.addRigidBody(body.get());
        _shapes.push_back(std::move(leaf));
        _shapes.push_back(std::move(compound));
        _bodies.push_back(std::move(body));
        return *_bodies.back();
    }

    // A rigid body's default angular drag of 0.05 per step, as the fraction lost per second.
    static inline const float AngularDamping = 1 - std::pow(1 - 0.05f * 0.02f, 1 / 0.02f);

    btGeneric6DofSpring2Constraint& AddJoint(btRigidBody& body, btRigidBody& parent, const btVector3& anchor) {
        const btTransform inBody(btQuaternion::getIdentity(), anchor - body.getWorldTransform().getOrigin());
        const btTransform inParent(btQuaternion::getIdentity(), anchor - parent.getWorldTransform().getOrigin());
        auto joint = std::make_unique<btGeneric6DofSpring2Constraint>(body, parent, inBody, inParent);
        for (int axis = 0; axis < 3; ++axis) joint->setLimit(axis, 0, 0);
        joint->setLimit(3, glm::radians(-70.0f), glm::radians(70.0f));
        joint->setLimit(4, glm::radians(-60.0f), glm::radians(60.0f));
        joint->setLimit(5, glm::radians(-60.0f), glm::radians(60.0f));
        for (int axis = 0; axis < 6; ++axis) joint->setParam(BT_CONSTRAINT_STOP_ERP, JointErrorReduction, axis);
        for (int axis = 3; axis < 6; ++axis) joint->enableMotor(axis, true);
        _world.addConstraint(joint.get(), true);
        _constraints.push_back(std::move(joint));
        return static_cast<btGeneric6DofSpring2Constraint&>(*_constraints.back());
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
    std::vector<Puppet> _puppets;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Measurement {
    double engineMilliseconds = 0;  // per step, median over the blocks
    double plainMilliseconds = 0;
    double ratio = 0;
    // Metres, over every joint after every step of each side.
    float engineJointGap = 0;
    float plainJointGap = 0;
};

enum class Sides { Both, EngineOnly, PlainOnly };

// Processor milliseconds of one block of steps of a side (none taken when it is left out),
// keeping the largest joint opening seen after each.
template <class Scene>
double TimeBlock(Scene& scene, bool stepped, float& largestGap) {
    double milliseconds = 0;
    for (int i = 0; i < StepsPerBlock; ++i) {
        const double start = ThreadMilliseconds();
        if (stepped) scene.Step();
        milliseconds += ThreadMilliseconds() - start;
        largestGap = std::max(largestGap, scene.LargestJointOpening());
    }
    return milliseconds;
}

Measurement Measure(int enemies, Sides sides) {
    PlainScene plain;
    plain.AddRagdoll(btVector3(-5, 3, 0), true, 0);
    for (int i = 0; i < enemies; ++i) plain.AddRagdoll(btVector3(i * Spacing, 0.01f, 0), false, EnemyPinWeight);
    plain.Step();
    EngineScene engine(enemies);
    Measurement result;
    std::vector<double> engineBlocks, plainBlocks, ratios;
    for (int block = 0; block < Blocks; ++block) {
        const double engineTime = TimeBlock(engine, sides != Sides::PlainOnly, result.engineJointGap);
        const double plainTime = TimeBlock(plain, sides != Sides::EngineOnly, result.plainJointGap);
        engineBlocks.push_back(engineTime / StepsPerBlock);
        plainBlocks.push_back(plainTime / StepsPerBlock);
        ratios.push_back(engineTime / plainTime);
    }
    result.engineMilliseconds = Median(engineBlocks);
    result.plainMilliseconds = Median(plainBlocks);
    result.ratio = Median(ratios);
    return result;
}

} // namespace

int main(int argc, char** argv) {
    int first = 1;
    Sides sides = Sides::Both;
    if (argc > 1 && std::string(argv[1]) == "engine") sides = Sides::EngineOnly;
    if (argc > 1 && std::string(argv[1]) == "plain") sides = Sides::PlainOnly;
    if (sides != Sides::Both) ++first;
    std::vector<int> counts = {1, 12, 50, 100};
    if (argc > first) counts.clear();
    for (int i = first; i < argc; ++i) counts.push_back(std::atoi(argv[i]));
    double worstRatio = 0;
    float maxJointGap = 0;
    for (int enemies : counts) {
        const Measurement measured = Measure(enemies, sides);
        worstRatio = std::max(worstRatio, measured.ratio);
        maxJointGap = std::max({maxJointGap, measured.engineJointGap, measured.plainJointGap});
        std::printf("N=%d engine_ms_per_step=%.4f bullet_ms_per_step=%.4f ratio=%.3f engine_joint_gap_m=%.5f bullet_joint_gap_m=%.5f\n",
                    enemies, measured.engineMilliseconds, measured.plainMilliseconds, measured.ratio, measured.engineJointGap,
                    measured.plainJointGap);
        std::fflush(stdout);
    }
    std::printf("max_joint_gap_m=%.5f\n", maxJointGap);
    std::printf("overhead_ratio=%.3f\n", worstRatio);
    return 0;
}
