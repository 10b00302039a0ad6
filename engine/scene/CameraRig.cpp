/*
 * Moves the object first and turns it second, once per LateUpdate. Snap runs the same step with
 * full blends, so both end in Approach.
 */
#include "engine/scene/CameraRig.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace hf {

void CameraRig::DescribeFields(Binder<CameraRig>& binder) {
    binder.Field("follow", &CameraRig::follow)
        .Field("lookAt", &CameraRig::lookAt)
        .Field("offset", &CameraRig::offset)
        .Field("followSmoothing", &CameraRig::followSmoothing)
        .Field("lookSmoothing", &CameraRig::lookSmoothing);
}

float CameraRig::Blend(float smoothing, float seconds) {
    // The gap left is e^(-smoothing * seconds), and such factors multiply, so two half steps equal
    // one whole. Smoothing 5 over 0.02 s closes 1 - e^-0.1, about 0.095 of it.
    return smoothing <= 0 ? 1.0f : 1.0f - std::exp(-smoothing * seconds);
}

void CameraRig::LateUpdate() {
    const float seconds = GetTime().deltaTime;
    Approach(Blend(followSmoothing, seconds), Blend(lookSmoothing, seconds));
}

void CameraRig::Snap() { Approach(1, 1); }

// Closes these shares of the gaps to the follow goal and the look rotation.
void CameraRig::Approach(float followBlend, float lookBlend) {
    Transform& transform = GetTransform();
    if (Object* target = follow.Get()) {
        const Vec3 goal = target->GetTransform().Position() + offset;
        transform.SetPosition(glm::mix(transform.Position(), goal, followBlend));
    }
    if (Object* target = lookAt.Get()) {
        // Measured after the move above, so the turn aims from the new position.
        const Vec3 toTarget = target->GetTransform().Position() - transform.Position();
        // Too close to give a direction: normalizing would divide by nearly zero, so the rotation
        // stays.
        if (glm::length(toTarget) < 1e-5f) return;
        const Quat goal = glm::quatLookAtLH(glm::normalize(toTarget), Vec3(0, 1, 0));
        transform.SetRotation(math::Nlerp(transform.Rotation(), goal, lookBlend));
    }
}

} // namespace hf
