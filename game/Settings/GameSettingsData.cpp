#include "Settings/GameSettingsData.h"

namespace hf::game {

HF_CONFIG_ASSET(GameSettingsData) {}

} // namespace hf::game
