/*
 * Checks that a character creator given a template without a player logs an error on each attempt,
 * keeps no current player and leaves no stray object among the world's roots.
 */
#include <gtest/gtest.h>

#include "game/Creators/CharacterCreator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "support/LogCapture.h"
#include "engine/core/World.h"
#include "support/ContentFolder.h"

namespace hf::game::test {
namespace {

TEST(CharacterCreator, ATemplateWithoutAPlayerIsReportedAndLeavesNothingBehind) {
    hf::test::LogCapture log;
    hf::test::ContentFolder content;
    content.Write("NotAHero.json", R"({"name": "NotAHero"})");
    World world;
    world.GetSystem<Assets>().SetRoot(content.Root());
    Object& object = world.CreateObject("Creator");
    // Kept inactive while the component is added, so that playerPrefab is set before activation
    // triggers the first build.
    object.SetActive(false);
    CharacterCreator& creator = object.AddComponent<CharacterCreator>();
    creator.playerPrefab = world.GetSystem<Assets>().Load<Template>("NotAHero.json");
    object.SetActive(true);  // creation builds the first one
    creator.CreatePlayer();
    world.Frame(0.02f);
    EXPECT_EQ(creator.CurrentPlayer(), nullptr);
    // Activation made one attempt and the explicit call another, hence two errors.
    EXPECT_EQ(log.Count(LogLevel::Error, "has no Player on its root"), 2);
    for (const auto& root : world.Roots()) EXPECT_NE(root->Name(), "NotAHero");
}

} // namespace
} // namespace hf::game::test
