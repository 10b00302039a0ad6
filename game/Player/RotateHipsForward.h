#pragma once
// The hips' posture: upright and locked (standing, finishing), straightened back to the
// creation rotation over 10 s of game time; or free for flight, kept in the level's plane.
#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Subscriptions.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {
class Rigidbody;
}

namespace hf::game {

class RotateHipsForward : public Component {
public:
    static void DescribeFields(Binder<RotateHipsForward>& binder);
    static constexpr int UprightConstraints = 120;  // position z and every rotation frozen
    static constexpr int RagdollConstraints = 8;    // position z frozen only
    static constexpr float StraightenSeconds = 10;

    Ref<Rigidbody> rb;
    Quat startRot{1, 0, 0, 0};

    // Every call starts another straightening run; RagdollHips ends them all.
    void StaticHips();
    void RagdollHips();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine RotateHips();
    Subscriptions _subscriptions;
};

} // namespace hf::game
