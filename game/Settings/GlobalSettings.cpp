#include "Settings/GlobalSettings.h"

#include "Settings/GameSettingsData.h"
#include "Settings/UiSettingsData.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf::game {

HF_COMPONENT(GlobalSettings) {
    binder.Field("gameSettingsData", &GlobalSettings::gameSettingsData)
        .Field("uiSettingsData", &GlobalSettings::uiSettingsData);
}

void GlobalSettings::Awake() { _instance = this; }

} // namespace hf::game
