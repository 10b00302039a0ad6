#include "engine/ragdoll/RagdollPuppet.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ContentError.h"
#include "engine/core/Log.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace hf {

namespace {

// Muscle torque per unit of spring and per kilogram of the whole ragdoll (N m / kg):
// every muscle may have to carry the body above it, so strength scales with all of it.
constexpr float TorquePerSpringKilogram = 0.4f;
// Pin weight 1 pulls like a spring of this stiffness (1/s^2) and damping (1/s) per kilogram.
constexpr float PinStiffness = 400;
constexpr float PinDamping = 40;

const char* const StateNames[] = {"Alive", "Dead"};

// How fast (1/s) a limb turns back toward its pose: the spring-to-damper ratio, made
// faster for stiffer springs (by the square root, as a spring's natural frequency
// grows), so at 100 the ratio holds as it is and 500/25 snaps back firmer than 100/5.
float ReturnRate(float spring, float damper) {
    const float stiffness = std::max(spring, 0.0f);
    return stiffness / std::max(damper, 0.01f) * std::sqrt(stiffness / 100.0f);
}

Quat RotationInFrame(const Object& frame, const Quat& world) { return glm::inverse(frame.GetTransform().Rotation()) * world; }

} // namespace

void RagdollPuppet::Start() { BuildMuscles(); }

void RagdollPuppet::BuildMuscles() {
    _muscles.clear();
    if (muscleJoints.size() != muscleTargets.size())
        Log::Error("RagdollPuppet on '" + GetObject().Name() + "': " + std::to_string(muscleJoints.size()) + " joints but " +
                   std::to_string(muscleTargets.size()) + " targets; extra entries are ignored");
    const std::size_t count = std::min(muscleJoints.size(), muscleTargets.size());
    _totalMass = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Joint* joint = muscleJoints[i].Get();
        Object* target = muscleTargets[i].Get();
        Rigidbody* limb = joint ? joint->Body() : nullptr;
        if (!limb || !target) continue;
        Muscle muscle;
        muscle.joint = joint;
        muscle.limb = limb;
        muscle.target = target;
        muscle.rotationOffset = RotationInFrame(*target, limb->GetTransform().Rotation());
        muscle.positionOffset = target->GetTransform().InverseTransformPoint(limb->GetTransform().Position());
        _muscles.push_back(muscle);
        _totalMass += limb->Mass();
    }
    for (Muscle& muscle : _muscles)
        for (std::size_t j = 0; j < _muscles.size(); ++j)
            if (_muscles[j].limb.Get() == muscle.joint->ConnectedBody()) muscle.parent = static_cast<int>(j);
    RefuseLoops();
    if (Rigidbody* root = rootBody.Get()) {
        _totalMass += root->Mass();
        if (Object* target = rootTarget.Get()) {
            _rootRotationOffset = RotationInFrame(*target, root->GetTransform().Rotation());
            _rootPositionOffset = target->GetTransform().InverseTransformPoint(root->GetTransform().Position());
        }
    }
}

// Every walk up the muscles (dropping a limb, driving it toward its parent) must reach
// the root: a joint that holds a limb to itself, or joints holding limbs to each other
// in a ring, would never end it. Such a muscle is refused, as content that cannot be
// driven, and the rest of the ragdoll works on.
void RagdollPuppet::RefuseLoops() {
    for (std::size_t i = 0; i < _muscles.size(); ++i) {
        std::size_t steps = 0;
        int up = _muscles[i].parent;
        while (up >= 0 && steps++ <= _muscles.size()) up = _muscles[static_cast<std::size_t>(up)].parent;
        if (up < 0) continue;
        const Joint* joint = _muscles[i].joint.Get();
        Log::Error(ContentError(GetObject().Name(), "RagdollPuppet", "muscleJoints",
                                "the joint on '" + (joint ? joint->GetObject().Name() : std::string("?")) +
                                    "' holds its limb to itself or to a limb below it; that muscle is left out")
                       .what());
        _muscles[i].parent = -1;
        _muscles[i].dropped = true;
        if (Joint* held = _muscles[i].joint.Get()) held->ClearAngularDrive();
    }
}

int RagdollPuppet::IndexOf(const Joint& joint) const {
    for (std::size_t i = 0; i < _muscles.size(); ++i)
        if (_muscles[i].joint.Get() == &joint) return static_cast<int>(i);
    return -1;
}

void RagdollPuppet::DropMuscle(const Joint& joint) {
    const int dropped = IndexOf(joint);
    if (dropped < 0) return;
    for (std::size_t i = 0; i < _muscles.size(); ++i) {
        for (int up = static_cast<int>(i); up >= 0; up = _muscles[static_cast<std::size_t>(up)].parent) {
            if (up != dropped) continue;
            _muscles[i].dropped = true;
            if (Joint* held = _muscles[i].joint.Get()) held->ClearAngularDrive();
            break;
        }
    }
}

bool RagdollPuppet::IsDriving(const Joint& joint) const {
    const int index = IndexOf(joint);
    return index >= 0 && !_muscles[static_cast<std::size_t>(index)].dropped && !IsLimp();
}

void RagdollPuppet::FixedUpdate() {
    if (IsLimp()) {
        // Going limp, the ragdoll falls, even one that stood asleep as it was built.
        if (!_limp) WakeLimbs();
        _limp = true;
        Relax();
        return;
    }
    _limp = false;
    const float weight = std::min(muscleWeight, 1.0f);
    const float rate = ReturnRate(muscleSpring, muscleDamper);
    const float torque = weight * std::max(muscleSpring, 0.0f) * _totalMass * TorquePerSpringKilogram;
    // Each target is read once a step; children look up their parent's here.
    _desired.resize(_muscles.size());
    for (std::size_t i = 0; i < _muscles.size(); ++i)
        if (const Object* target = _muscles[i].target.Get()) _desired[i] = target->GetTransform().Rotation() * _muscles[i].rotationOffset;
    for (std::size_t i = 0; i < _muscles.size(); ++i) Drive(i, rate, torque);
    if (pinWeight <= 0) return;
    for (const Muscle& muscle : _muscles)
        if (!muscle.dropped && muscle.limb && muscle.target) Pin(*muscle.limb, *muscle.target, muscle.positionOffset);
    if (rootBody && rootTarget) Pin(*rootBody, *rootTarget, _rootPositionOffset);
}

void RagdollPuppet::Drive(std::size_t index, float rate, float torque) {
    const Muscle& muscle = _muscles[index];
    Joint* joint = muscle.joint.Get();
    if (!joint || muscle.dropped || !muscle.target) return;
    // Relative to where the parent limb should be, so the chain keeps its shape even
    // while the parent is still on its way.
    Quat parentRotation;
    if (muscle.parent >= 0) parentRotation = _desired[static_cast<std::size_t>(muscle.parent)];
    else if (Rigidbody* connected = joint->ConnectedBody(); connected && connected == rootBody.Get() && rootTarget)
        parentRotation = rootTarget->GetTransform().Rotation() * _rootRotationOffset;
    else if (Rigidbody* other = joint->ConnectedBody()) parentRotation = other->GetTransform().Rotation();
    else parentRotation = Quat(1, 0, 0, 0);
    joint->SetAngularDrive(glm::inverse(parentRotation) * _desired[index], rate, torque);
}

void RagdollPuppet::Pin(Rigidbody& limb, const Object& target, const Vec3& offset) const {
    // A limb at rest stays where it settled: a pin that cannot close its last gap (a
    // ragdoll sagging with a limb cut off) would wake it at every step. What moves its
    // targets on wakes it through its drives.
    if (limb.IsSleeping()) return;
    const Vec3 wanted = target.GetTransform().TransformPoint(offset);
    const Vec3 error = wanted - limb.GetTransform().Position();
    const float weight = std::min(pinWeight, 1.0f);
    limb.AddForce(limb.Mass() * weight * (PinStiffness * error - PinDamping * limb.Velocity()));
}

void RagdollPuppet::WakeLimbs() {
    for (Muscle& muscle : _muscles)
        if (Rigidbody* limb = muscle.limb.Get(); limb && limb->IsSleeping()) limb->WakeUp();
    if (Rigidbody* root = rootBody.Get(); root && root->IsSleeping()) root->WakeUp();
}

void RagdollPuppet::Relax() {
    for (Muscle& muscle : _muscles)
        if (Joint* joint = muscle.joint.Get()) joint->ClearAngularDrive();
}

void RagdollPuppet::OnDisable() { Relax(); }

void RagdollPuppet::DescribeFields(Binder<RagdollPuppet>& binder) {
    binder.Field("muscleJoints", &RagdollPuppet::muscleJoints)
        .Field("muscleTargets", &RagdollPuppet::muscleTargets)
        .Field("rootBody", &RagdollPuppet::rootBody)
        .Field("rootTarget", &RagdollPuppet::rootTarget)
        .Field("muscleWeight", &RagdollPuppet::muscleWeight)
        .Field("pinWeight", &RagdollPuppet::pinWeight)
        .Field("muscleSpring", &RagdollPuppet::muscleSpring)
        .Field("muscleDamper", &RagdollPuppet::muscleDamper)
        .Enum("state", &RagdollPuppet::state, StateNames);
}

} // namespace hf
