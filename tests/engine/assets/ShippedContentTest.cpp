/*
 * Loads the real boot scene and the numbered levels from the shipped content folder into one World
 * and checks for a few child objects by name.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/World.h"
#include "support/ShippedContentRoot.h"

namespace hf {
namespace {

// Every scene and level the game ships loads and builds.
TEST(ShippedContent, BootSceneAndLevelsLoadAndBuild) {
    World world;
    Assets& assets = world.GetSystem<Assets>();
    assets.SetRoot(test::ShippedContentRoot());

    auto boot = assets.Load<Template>("scenes/Boot.json");
    // Stops the test here, since the next step dereferences the pointer.
    ASSERT_NE(boot, nullptr);
    Object& root = world.Instantiate(*boot);
    for (const char* name : {"GameState", "Managers", "UI", "Camera"}) EXPECT_NE(root.FindChild(name), nullptr) << name;

    for (int level = 1; level <= 7; ++level) {
        // The fixed zero suits one-digit numbers only: 7 gives Level07, but 10 would give
        // Level010.
        const std::string name = "Level0" + std::to_string(level);
        auto loaded = assets.Load<Template>("levels/" + name + ".json");
        ASSERT_NE(loaded, nullptr) << name;
        Object& instance = world.Instantiate(*loaded);
        EXPECT_EQ(instance.Name(), name);
        EXPECT_NE(instance.FindChild("Ground"), nullptr) << name;
    }
}

} // namespace
} // namespace hf
