#include "game/Weapons/BaseWeapon.h"

#include "engine/assets/ComponentRegistry.h"

namespace hf::game {

} // namespace hf::game
