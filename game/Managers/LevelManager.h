#pragma once
// On the root of every level: the enemies that must die, the key and the finish door.
// It opens the door's gate (key taken, then every listed enemy dead as well), feeds
// the direction arrows, and holds the level's container of loose parts (cut limbs,
// armour, box pieces) so they go with the level. Not a singleton: the level's objects
// find it among their parents.
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"

namespace hf::game {

class BaseEnemy;
class FinishDoor;
class FloatingKey;

class LevelManager : public Component {
public:
    static constexpr float FinishArrowHeight = 2;

    std::vector<Ref<BaseEnemy>> enemies;
    Ref<FloatingKey> floatingKey;  // empty (or gone) once the key is taken
    Ref<Object> finishPosition;
    Ref<Object> disconnectedParts;

    // Takes the first occurrence out (nothing when not listed), then checks the gate.
    void RemoveEnemyFromList(BaseEnemy* enemy);
    void CheckEnemiesList();
    // Where cut limbs, armour and box pieces go: the container, or the level itself.
    Object& LooseParts() const { return disconnectedParts ? *disconnectedParts : GetObject(); }
    FinishDoor* GetFinishDoor() const { return finishDoor.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void DescribeFields(Binder<LevelManager>& binder);

private:
    void SetPositions();
    void SetFloatingKeyPosition();

    Ref<FinishDoor> finishDoor;
    Subscriptions _subscriptions;
};

} // namespace hf::game
