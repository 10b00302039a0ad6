#pragma once
// A code-built ragdoll of eleven bodies (hips, spine, head, upper and lower arms and
// legs) standing with its feet at y = 0, with a target hierarchy in the same pose and a
// puppet driving it. Optionally hung by a hinge on the hips from a kinematic sword.
#include <map>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ragdoll/JointBreakNotifier.h"
#include "engine/ragdoll/RagdollPuppet.h"

namespace hf::test {

struct LimbSpec {
    const char* name;
    const char* parent;  // nullptr for the hips
    Vec3 position;       // body centre, feet at y = 0
    Vec3 jointAnchor;    // world point where it hangs from its parent
    float mass;
    char shape;          // 'b' box (size), 's' sphere (size.x = radius), 'c' capsule (size.x radius, size.y height)
    Vec3 size;
};

inline const LimbSpec RagdollLimbs[] = {
    {"Hips", nullptr, {0, 1.0f, 0}, {0, 0, 0}, 10, 'b', {0.3f, 0.2f, 0.2f}},
    {"Spine", "Hips", {0, 1.25f, 0}, {0, 1.1f, 0}, 10, 'b', {0.3f, 0.3f, 0.2f}},
    {"Head", "Spine", {0, 1.55f, 0}, {0, 1.42f, 0}, 4, 's', {0.11f, 0, 0}},
    {"UpperArmL", "Spine", {-0.22f, 1.25f, 0}, {-0.22f, 1.4f, 0}, 2, 'c', {0.05f, 0.3f, 0}},
    {"LowerArmL", "UpperArmL", {-0.22f, 0.96f, 0}, {-0.22f, 1.1f, 0}, 1.5f, 'c', {0.045f, 0.27f, 0}},
    {"UpperArmR", "Spine", {0.22f, 1.25f, 0}, {0.22f, 1.4f, 0}, 2, 'c', {0.05f, 0.3f, 0}},
    {"LowerArmR", "UpperArmR", {0.22f, 0.96f, 0}, {0.22f, 1.1f, 0}, 1.5f, 'c', {0.045f, 0.27f, 0}},
    {"UpperLegL", "Hips", {-0.1f, 0.7f, 0}, {-0.1f, 0.9f, 0}, 6, 'c', {0.07f, 0.44f, 0}},
    {"LowerLegL", "UpperLegL", {-0.1f, 0.245f, 0}, {-0.1f, 0.47f, 0}, 4, 'c', {0.06f, 0.45f, 0}},
    {"UpperLegR", "Hips", {0.1f, 0.7f, 0}, {0.1f, 0.9f, 0}, 6, 'c', {0.07f, 0.44f, 0}},
    {"LowerLegR", "UpperLegR", {0.1f, 0.245f, 0}, {0.1f, 0.47f, 0}, 4, 'c', {0.06f, 0.45f, 0}},
};

class Ragdoll {
public:
    // Builds the ragdoll with its feet at `base`.
    Ragdoll(World& world, const Vec3& base, const std::string& name = "Ragdoll")
        : root(world.CreateObject(name)), targetRoot(world.CreateObject(name + "Target")) {
        puppet = &root.AddComponent<RagdollPuppet>();
        for (const LimbSpec& spec : RagdollLimbs) AddLimb(world, spec, base);
        hips = bodies["Hips"];
        hips->SetConstraints(120);
        puppet->rootBody = hips;
        puppet->rootTarget = targets["Hips"];
    }

    // Hangs the hips by a hinge about z from a kinematic sword placed `height` above them.
    Rigidbody& HangFromSword(World& world, float height = 1.0f, Object* swordParent = nullptr) {
        Object& sword = world.CreateObject("Sword", swordParent);
        sword.GetTransform().SetPosition(hips->GetTransform().Position() + Vec3(0, height, 0));
        auto& box = sword.AddComponent<BoxCollider>();
        box.size = Vec3(0.05f, 1.0f, 0.05f);
        box.center = Vec3(0, 0.5f, 0);
        auto& body = sword.AddComponent<Rigidbody>();
        body.SetKinematic(true);
        auto& hinge = hips->GetObject().AddComponent<HingeJoint>();
        hinge.anchor = Vec3(0, height, 0);
        hinge.axis = Vec3(0, 0, 1);
        hinge.SetConnectedBody(&body);
        swordBody = &body;
        return body;
    }

    float HeadHeight() const { return bodies.at("Head")->GetTransform().Position().y; }
    Rigidbody& Body(const std::string& limb) const { return *bodies.at(limb); }
    ConfigurableJoint& JointOf(const std::string& limb) const { return *joints.at(limb); }

    Object& root;
    Object& targetRoot;
    RagdollPuppet* puppet = nullptr;
    Rigidbody* hips = nullptr;
    Rigidbody* swordBody = nullptr;
    std::map<std::string, Rigidbody*> bodies;
    std::map<std::string, ConfigurableJoint*> joints;
    std::map<std::string, Object*> targets;

private:
    void AddLimb(World& world, const LimbSpec& spec, const Vec3& base) {
        Object& limb = world.CreateObject(spec.name, &root);
        limb.GetTransform().SetPosition(base + spec.position);
        Object& target = world.CreateObject(spec.name, &targetRoot);
        target.GetTransform().SetPosition(base + spec.position);
        targets[spec.name] = &target;
        AddShape(limb, spec);
        auto& body = limb.AddComponent<Rigidbody>();
        body.SetMass(spec.mass);
        bodies[spec.name] = &body;
        if (!spec.parent) return;
        auto& joint = limb.AddComponent<ConfigurableJoint>();
        joint.anchor = spec.jointAnchor - spec.position;
        joint.lowAngularXLimit = -70;
        joint.highAngularXLimit = 70;
        joint.angularYLimit = 60;
        joint.angularZLimit = 60;
        joint.SetConnectedBody(bodies[spec.parent]);
        joints[spec.name] = &joint;
        limb.AddComponent<JointBreakNotifier>().puppet = puppet;
        puppet->muscleJoints.emplace_back(&joint);
        puppet->muscleTargets.emplace_back(&target);
    }

    static void AddShape(Object& limb, const LimbSpec& spec) {
        if (spec.shape == 'b') {
            limb.AddComponent<BoxCollider>().size = spec.size;
        } else if (spec.shape == 's') {
            limb.AddComponent<SphereCollider>().radius = spec.size.x;
        } else {
            auto& capsule = limb.AddComponent<CapsuleCollider>();
            capsule.radius = spec.size.x;
            capsule.height = spec.size.y;
        }
    }
};

// A static ground box with its top at y = 0.
inline Object& MakeGround(World& world, int layer = 0, float halfWidth = 50) {
    Object& ground = world.CreateObject("Ground");
    ground.SetLayer(layer);
    ground.GetTransform().SetPosition(Vec3(0, -0.5f, 0));
    ground.AddComponent<BoxCollider>().size = Vec3(2 * halfWidth, 1, 2 * halfWidth);
    return ground;
}

inline void RunSeconds(World& world, float seconds) {
    const int frames = static_cast<int>(seconds / 0.02f + 0.5f);
    for (int i = 0; i < frames; ++i) world.Frame(0.02f);
}

} // namespace hf::test
