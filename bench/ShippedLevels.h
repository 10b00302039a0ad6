#pragma once
// How many levels the shipped list holds, read through the game's own asset loading.
#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "game/Configs/LevelConfigs.h"

namespace hf::bench {

inline int ShippedLevelCount() {
    World world;
    const auto list = world.GetSystem<Assets>().Load<game::LevelConfigs>("configs/LevelConfigs.json");
    return list ? static_cast<int>(list->levels.size()) : 0;
}

} // namespace hf::bench
