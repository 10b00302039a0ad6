#pragma once
// Follow-camera rig: after every update it moves its object toward the follow target
// plus an offset and turns it toward the look-at target. Smoothing is a rate per second
// of game time (0 snaps at once); the motion closes the gap by the same fraction at any
// frame rate.
#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {

class CameraRig : public Component {
public:
    static void DescribeFields(Binder<CameraRig>& binder);
    Ref<Object> follow;
    Ref<Object> lookAt;
    Vec3 offset{0, 0, -10};  // from the follow target, in world axes
    float followSmoothing = 5;
    float lookSmoothing = 5;

    void LateUpdate() override;
    // Straight to where the targets put it, without smoothing: for a new follow target
    // that stands somewhere else (a new hero at the start of a level), which the
    // smoothing would otherwise swing over to.
    void Snap();

private:
    static float Blend(float smoothing, float seconds);
    void Approach(float followBlend, float lookBlend);
};

} // namespace hf
