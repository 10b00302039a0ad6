/*
 * Builds a settings holder from content files written for the test and checks that it becomes the
 * shared instance and hands out the two assets its fields name. The files are written and the
 * asset root is set before the first load, since the template and both settings are found through
 * that root.
 */
#include "game/Settings/GlobalSettings.h"

#include <gtest/gtest.h>

#include "game/Settings/GameSettingsData.h"
#include "game/Settings/UiSettingsData.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/World.h"
#include "support/ContentFolder.h"

namespace hf::game {
namespace {

TEST(GlobalSettingsTest, TheHolderIsTheInstanceFromItsCreationAndGivesItsSettingsAssets) {
    hf::test::ContentFolder content;
    content.Write("configs/Game.json", R"({"type": "GameSettingsData", "fields": {}})");
    content.Write("configs/Ui.json", R"({"type": "UiSettingsData", "fields": {}})");
    content.Write("scenes/Settings.json",
                  R"({"name": "GameState", "components": [{"type": "GlobalSettings", "fields": {)"
                  R"("gameSettingsData": "configs/Game.json", "uiSettingsData": "configs/Ui.json"}}]})");
    World world;
    Assets& assets = world.GetSystem<Assets>();
    assets.SetRoot(content.Root());

    Object& object = world.Instantiate(*assets.Load<Template>("scenes/Settings.json"));

    // No frame has run, so the instance must be set while the object is being created.
    ASSERT_TRUE(GlobalSettings::Instance());
    EXPECT_EQ(GlobalSettings::Instance().Get(), object.GetComponent<GlobalSettings>());
    // Loading a path again gives the asset already held, so the checks below can compare pointers.
    const auto game = assets.Load<GameSettingsData>("configs/Game.json");
    const auto ui = assets.Load<UiSettingsData>("configs/Ui.json");
    ASSERT_TRUE(game && ui);
    EXPECT_EQ(GlobalSettings::Instance()->GameSettingsData(), game);
    EXPECT_EQ(GlobalSettings::Instance()->UiSettingsData(), ui);
}

} // namespace
} // namespace hf::game
