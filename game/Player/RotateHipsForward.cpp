/*
 * Switches the hips between two sets of physics constraints. StaticHips also starts a coroutine
 * that turns them towards the rotation stored at Awake; RagdollHips stops it, as it would
 * otherwise go on turning them in flight.
 */
#include "game/Player/RotateHipsForward.h"

#include "game/GameEvents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace hf::game {

void RotateHipsForward::DescribeFields(Binder<RotateHipsForward>& binder) { binder.Field("rb", &RotateHipsForward::rb); }

void RotateHipsForward::Awake() { startRot = GetTransform().Rotation(); }

void RotateHipsForward::OnEnable() { _subscriptions.Add(GameEvents::FinishAnimation, this, &RotateHipsForward::StaticHips); }

void RotateHipsForward::OnDisable() { _subscriptions.Clear(); }

void RotateHipsForward::StaticHips() {
    rb->SetConstraints(UprightConstraints);
    StartRoutine(RotateHips());
}

void RotateHipsForward::RagdollHips() {
    rb->SetConstraints(RagdollConstraints);
    StopAllRoutines();
}

// Each step blends from the current rotation with a growing weight: slow at first,
// faster towards the end.
Routine RotateHipsForward::RotateHips() {
    float elapsed = 0;
    while (elapsed < StraightenSeconds) {
        // At 5 s the weight is 0.5, so that single step asks for half of the angle still left.
        rb->MoveRotation(math::Nlerp(rb->Rotation(), startRot, elapsed / StraightenSeconds));
        elapsed += GetTime().deltaTime;
        co_await NextFrame();
    }
    // The weight in the loop stays below 1, so this call sets the exact target.
    rb->MoveRotation(startRot);
}

} // namespace hf::game
