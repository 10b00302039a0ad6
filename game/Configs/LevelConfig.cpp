/*
 * Binds the content keys of a level to the members that carry the same names.
 */
#include "game/Configs/LevelConfig.h"

#include "engine/assets/Template.h"

namespace hf::game {

void LevelConfig::DescribeFields(Binder<LevelConfig>& binder) {
    binder.Field("LevelPrefab", &LevelConfig::LevelPrefab)
        .Field("LevelReward", &LevelConfig::LevelReward)
        .Field("LevelName", &LevelConfig::LevelName);
}

} // namespace hf::game
