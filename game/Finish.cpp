#include "game/Finish.h"

#include "game/GameEvents.h"
#include "game/Managers/GameManager.h"
#include "game/Player/CollisionDetection.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Collider.h"

namespace hf::game {

void Finish::DescribeFields(Binder<Finish>& binder) {
    binder.Field("confetti", &Finish::confetti).Field("time", &Finish::time);
}

void Finish::OnTriggerEnter(Collider& other) {
    if (finished || !CollisionDetection::IsLivingHeroPart(other.GetObject())) return;
    finished = true;
    // Won like a door win, so the win screen pays the level and its next button goes on
    // to the next level instead of playing this one again for ever.
    GameManager::isWon = true;
    GameEvents::FinishAnimation.Raise();
    if (confetti) confetti->SetActive(true);
    GameEvents::AnalyticsFix.Raise();
    StartRoutine(WaitToFinish());
}

Routine Finish::WaitToFinish() {
    co_await WaitSeconds(time);
    GameEvents::Win.Raise();
}

} // namespace hf::game
