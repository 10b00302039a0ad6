#include "game/UI/Arrows.h"

namespace hf::game {

Event<const std::vector<Ref<BaseEnemy>>&> Arrows::SetArrowsPositions;
Event<const Vec3&, FloatingKey&> Arrows::SetFloatingKeyPosition;
Event<const Vec3&> Arrows::SetFinishPosition;

} // namespace hf::game
