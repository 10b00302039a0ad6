#pragma once
// RagdollPuppet: muscles that drive a ragdoll toward an animated target pose.
// A muscle pairs a limb (the Rigidbody on a joint's object, held by that joint) with a
// target object of the animated hierarchy. Every physics step, while alive with a
// muscle weight above 0, each muscle turns its limb toward the target's rotation
// relative to its parent limb's target (spring = how hard, damper = how slowly), and
// pin weight pulls limbs toward the target's world position. Dead, or weight 0: limp.
// Standing relies on the hips' frozen rotation (Rigidbody constraints), not balance.
// The muscles are read at Start, when every limb's joint is connected.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Ref.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {

class Joint;
class Rigidbody;

enum class PuppetState { Alive, Dead };

class RagdollPuppet final : public Component {
public:
    static void DescribeFields(Binder<RagdollPuppet>& binder);
    // Authored: one target per joint, in the same order.
    std::vector<Ref<Joint>> muscleJoints;
    std::vector<Ref<Object>> muscleTargets;
    Ref<Rigidbody> rootBody;  // the hips: pinned, driven by nothing
    Ref<Object> rootTarget;

    float muscleWeight = 1;  // 0-1
    float pinWeight = 0;     // 0-1
    float muscleSpring = 100;
    float muscleDamper = 5;
    PuppetState state = PuppetState::Alive;

    void SetState(PuppetState newState) { state = newState; }
    void Resurrect() { state = PuppetState::Alive; }
    void Kill() { state = PuppetState::Dead; }
    bool IsLimp() const { return state == PuppetState::Dead || muscleWeight <= 0; }

    // Lets go of the joint's limb and every limb below it, for good.
    void DropMuscle(const Joint& joint);
    bool IsDriving(const Joint& joint) const;
    int MuscleCount() const { return static_cast<int>(_muscles.size()); }

    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    struct Muscle {
        Ref<Joint> joint;
        Ref<Rigidbody> limb;
        Ref<Object> target;
        int parent = -1;      // muscle of the connected body, or -1
        Quat rotationOffset;  // limb rotation in the target's frame
        Vec3 positionOffset;  // limb position in the target's frame
        bool dropped = false;
    };

    void BuildMuscles();
    void RefuseLoops();
    int IndexOf(const Joint& joint) const;
    void Drive(std::size_t index, float rate, float torque);
    void Pin(Rigidbody& limb, const Object& target, const Vec3& offset) const;
    void Relax();
    void WakeLimbs();

    std::vector<Muscle> _muscles;
    std::vector<Quat> _desired;  // each limb's wanted world rotation this step
    Quat _rootRotationOffset{1, 0, 0, 0};
    Vec3 _rootPositionOffset{0};
    float _totalMass = 0;
    bool _limp = false;  // limp at the last step
};

} // namespace hf
