#include "Settings/UiSettingsData.h"

namespace hf::game {

HF_CONFIG_ASSET(UiSettingsData) {}

} // namespace hf::game
