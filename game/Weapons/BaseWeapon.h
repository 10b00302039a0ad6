#pragma once
// Marks a weapon model; it carries no behaviour of its own.
#include "engine/core/Component.h"

namespace hf::game {

class BaseWeapon : public Component {};

} // namespace hf::game
