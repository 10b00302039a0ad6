#include "Configs/LevelConfig.h"

namespace hf::game {

// LevelPrefab is bound with the template asset kind (binding needs the complete type).
HF_CONFIG_ASSET(LevelConfig) {
    binder.Field("LevelReward", &LevelConfig::LevelReward)
        .Field("LevelName", &LevelConfig::LevelName);
}

} // namespace hf::game
