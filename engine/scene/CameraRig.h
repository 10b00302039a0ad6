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

private:
    static float Blend(float smoothing, float seconds);
};

} // namespace hf
