/*
 * Three routines form a chain in which each waits, acts on the animator and starts the next, so
 * one wait is pending at a time.
 */
#include "game/Props/SpikesController.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf::game {

void SpikesController::DescribeFields(Binder<SpikesController>& binder) {
    binder.Field("animationSpeed", &SpikesController::animationSpeed)
        .Field("outTime", &SpikesController::outTime)
        .Field("inTime", &SpikesController::inTime)
        .Field("waitTime", &SpikesController::waitTime)
        .Field("animator", &SpikesController::animator);
}

void SpikesController::Awake() { animator->speed = animationSpeed; }

void SpikesController::Start() { StartRoutine(WaitToStart()); }

Routine SpikesController::WaitToStart() {
    co_await WaitSeconds(waitTime);
    // Only the first link enables the animator; the other two alternate from here on.
    animator->SetEnabled(true);
    StartRoutine(WaitToIn());
}

Routine SpikesController::WaitToIn() {
    // With inTime 2 and outTime 1, "SpikesIn" comes after 3 seconds and "SpikesOut" 2 seconds
    // later.
    co_await WaitRealSeconds(inTime + 1);
    animator->SetTrigger("SpikesIn");
    StartRoutine(WaitToOut());
}

Routine SpikesController::WaitToOut() {
    co_await WaitRealSeconds(outTime + 1);
    animator->SetTrigger("SpikesOut");
    StartRoutine(WaitToIn());
}

} // namespace hf::game
