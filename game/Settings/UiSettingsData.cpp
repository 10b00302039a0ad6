#include "game/Settings/UiSettingsData.h"

namespace hf::game {

} // namespace hf::game
