#include "game/Settings/GameSettingsData.h"

namespace hf::game {

} // namespace hf::game
