/*
 * Compares the shipped level list with the template files on disk. Equal counts together with the
 * check for repeats expose a level file that was added without a list entry, or an entry listed
 * twice.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/Configs/LevelConfig.h"
#include "game/Configs/LevelConfigs.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/World.h"

namespace hf::game {
namespace {

TEST(ShippedConfigs, LevelListHoldsEveryLevelTemplateOnceNumberedInOrder) {
    World world;
    Assets& assets = world.GetSystem<Assets>();
    const auto list = assets.Load<LevelConfigs>("configs/LevelConfigs.json");
    ASSERT_TRUE(list);
    std::size_t templates = 0;
    for (const auto& file : std::filesystem::directory_iterator(assets.Root() / "levels")) templates += file.path().extension() == ".json";
    // Guards against an empty folder matching an empty list.
    ASSERT_GT(templates, 0u);
    EXPECT_EQ(list->levels.size(), templates) << "each level template under levels/ is listed";
    for (std::size_t i = 0; i < list->levels.size(); ++i) {
        const auto& level = list->levels[i];
        ASSERT_TRUE(level && level->LevelPrefab) << "level " << i;
        // Level names count from 1 while the list counts from 0, so entry 0 must be named 1.
        EXPECT_EQ(level->LevelName, static_cast<int>(i) + 1);
        // Looking back at earlier entries only compares each pair once.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(list->levels[j], level);
            EXPECT_NE(list->levels[j]->LevelPrefab, level->LevelPrefab) << "levels " << j << " and " << i;
        }
    }
    EXPECT_EQ(assets.Load<LevelConfigs>("configs/LevelConfigs.json"), list);
}

} // namespace
} // namespace hf::game
