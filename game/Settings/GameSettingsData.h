#pragma once
// Reserved for game-wide settings; holds nothing yet.
#include "engine/assets/ConfigAsset.h"

namespace hf::game {

class GameSettingsData : public ConfigAsset {};

} // namespace hf::game
