#pragma once
// Off-screen direction arrows toward the enemies left, the key and the finish.
// The level manager feeds them through these hooks, raised only when they have handlers.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/MathUtil.h"

namespace hf::game {

class BaseEnemy;
class FloatingKey;

class Arrows : public Component {
public:
    // The level's live enemy list itself, every frame and at each StartGame.
    static Event<const std::vector<Ref<BaseEnemy>>&> SetArrowsPositions;
    // The key's world position and the key, at each StartGame while it lies.
    static Event<const Vec3&, FloatingKey&> SetFloatingKeyPosition;
    // 2 units above the finish, once the key is taken and every enemy is dead.
    static Event<const Vec3&> SetFinishPosition;
};

} // namespace hf::game
