#include "Configs/LevelConfig.h"

#include "engine/assets/Template.h"

namespace hf::game {

HF_CONFIG_ASSET(LevelConfig) {
    binder.Field("LevelPrefab", &LevelConfig::LevelPrefab)
        .Field("LevelReward", &LevelConfig::LevelReward)
        .Field("LevelName", &LevelConfig::LevelName);
}

} // namespace hf::game
