#pragma once
// JointBreakNotifier: sits on a ragdoll limb. When told (or when the limb's joint
// breaks by force) it makes the puppet let go of this limb and every limb below it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {

class Joint;
class RagdollPuppet;

class JointBreakNotifier final : public Component {
public:
    static void DescribeFields(Binder<JointBreakNotifier>& binder);
    Ref<RagdollPuppet> puppet;  // the nearest puppet up the tree when left empty

    // The limb's joint broke or was released.
    void Notify();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnJointBroke(float force);

    Ref<Joint> _joint;
};

} // namespace hf
