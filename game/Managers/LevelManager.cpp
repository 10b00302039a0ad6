/*
 * Feeds the arrows with targets and opens the finish door in two stages. The enemies go out on
 * StartGame and on every update, the key's position only on StartGame. Removing an enemy runs the
 * gate check, which decides from the enemies list and the floatingKey reference alone.
 */
#include "game/Managers/LevelManager.h"

#include <algorithm>

#include "game/Enemies/BaseEnemy.h"
#include "game/FinishDoor.h"
#include "game/GameEvents.h"
#include "game/Props/FloatingKey.h"
#include "game/UI/Arrows.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf::game {

void LevelManager::DescribeFields(Binder<LevelManager>& binder) {
    binder.Field("enemies", &LevelManager::enemies)
        .Field("floatingKey", &LevelManager::floatingKey)
        .Field("finishPosition", &LevelManager::finishPosition)
        .Field("finishDoor", &LevelManager::finishDoor)
        .Field("disconnectedParts", &LevelManager::disconnectedParts);
}

void LevelManager::OnEnable() {
    _subscriptions.Add(GameEvents::StartGame, this, &LevelManager::SetPositions);
    _subscriptions.Add(GameEvents::StartGame, this, &LevelManager::SetFloatingKeyPosition);
}

void LevelManager::OnDisable() { _subscriptions.Clear(); }

void LevelManager::Update() { SetPositions(); }

void LevelManager::SetPositions() {
    if (Arrows::SetArrowsPositions.HasHandlers()) Arrows::SetArrowsPositions.Raise(enemies);
}

void LevelManager::SetFloatingKeyPosition() {
    if (!Arrows::SetFloatingKeyPosition.HasHandlers() || !floatingKey) return;
    Arrows::SetFloatingKeyPosition.Raise(floatingKey->GetTransform().Position(), *floatingKey);
}

void LevelManager::RemoveEnemyFromList(BaseEnemy* enemy) {
    if (auto it = std::find(enemies.begin(), enemies.end(), Ref<BaseEnemy>(enemy)); it != enemies.end()) enemies.erase(it);
    CheckEnemiesList();
}

// With the key gone and two enemies left, only gotKey is set; removing the last one then sets
// allEnemiesKilled and sends the finish position. With the enemies gone but the key still there,
// nothing changes until a later call finds the key gone. Repeated calls set the same flags again.
void LevelManager::CheckEnemiesList() {
    const bool keyTaken = !floatingKey;
    if (keyTaken && finishDoor) finishDoor->gotKey = true;
    if (!enemies.empty() || !keyTaken) return;
    if (finishDoor) finishDoor->allEnemiesKilled = true;
    if (Arrows::SetFinishPosition.HasHandlers() && finishPosition)
        Arrows::SetFinishPosition.Raise(finishPosition->GetTransform().Position() + Vec3(0, FinishArrowHeight, 0));
}

} // namespace hf::game
