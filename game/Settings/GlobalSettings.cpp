/*
 * Binds the two settings assets and publishes the component through a static reference, which is
 * empty until the first Awake.
 */
#include "game/Settings/GlobalSettings.h"

#include "game/Settings/GameSettingsData.h"
#include "game/Settings/UiSettingsData.h"

namespace hf::game {

void GlobalSettings::DescribeFields(Binder<GlobalSettings>& binder) {
    binder.Field("gameSettingsData", &GlobalSettings::gameSettingsData)
        .Field("uiSettingsData", &GlobalSettings::uiSettingsData);
}

void GlobalSettings::Awake() { _instance = this; }

} // namespace hf::game
