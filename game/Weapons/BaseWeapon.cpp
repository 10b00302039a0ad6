#include "Weapons/BaseWeapon.h"

#include "engine/assets/ComponentRegistry.h"

namespace hf::game {

HF_COMPONENT(BaseWeapon) {}

} // namespace hf::game
