#pragma once
// Reserved for user-interface settings; holds nothing yet.
#include "engine/assets/ConfigAsset.h"

namespace hf::game {

class UiSettingsData : public ConfigAsset {};

} // namespace hf::game
