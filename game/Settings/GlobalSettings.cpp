#include "Settings/GlobalSettings.h"

#include "Settings/GameSettingsData.h"
#include "Settings/UiSettingsData.h"

namespace hf::game {

HF_COMPONENT(GlobalSettings) { GlobalSettings::DescribeFields(binder); }

void GlobalSettings::DescribeFields(Binder<GlobalSettings>& binder) {
    binder.Field("gameSettingsData", &GlobalSettings::gameSettingsData)
        .Field("uiSettingsData", &GlobalSettings::uiSettingsData);
}

void GlobalSettings::Awake() { _instance = this; }

} // namespace hf::game
