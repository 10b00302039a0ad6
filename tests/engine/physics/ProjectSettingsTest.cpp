/*
 * Sets a content root on a world, asks for its PhysicsWorld and reads back the settings that came
 * from settings/Physics.json. The root is set before PhysicsWorld is asked for, since the file is
 * loaded when physics starts. A missing file or a broken one must leave the defaults in force.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/ContentFolder.h"
#include "support/LogCapture.h"

namespace hf::test {
namespace {

// The "ignore" pairs use layer names, which "layers" turns into numbers: Sword and Player become
// 13 and 8, so Collides(13, 8) is false while 13 against 7 stays true.
constexpr const char* SettingsFile = R"({
  "gravity": [0, -5, 0],
  "layers": {"Ground": 7, "Sword": 13, "Player": 8},
  "ignore": [["Sword", "Player"]]
})";

TEST(PhysicsProjectSettings, LoadedFromTheContentRootWhenPhysicsStarts) {
    ContentFolder content;
    content.Write("settings/Physics.json", SettingsFile);
    World world;
    world.GetSystem<Assets>().SetRoot(content.Root());
    const PhysicsSettings& settings = world.GetSystem<PhysicsWorld>().Settings();
    EXPECT_FALSE(settings.Collides(13, 8));
    EXPECT_TRUE(settings.Collides(13, 7));
    EXPECT_EQ(settings.LayerByName("Ground"), 7);
    EXPECT_FLOAT_EQ(settings.gravity.y, -5);
}

TEST(PhysicsProjectSettings, WithoutAFileOrContentEveryLayerCollides) {
    ContentFolder empty;
    World withContent;
    withContent.GetSystem<Assets>().SetRoot(empty.Root());
    // This world gets no content root, so physics must start without one; -1 is the answer for an
    // unknown layer name.
    World bare;
    for (World* world : {&withContent, &bare}) {
        const PhysicsSettings& settings = world->GetSystem<PhysicsWorld>().Settings();
        EXPECT_TRUE(settings.Collides(13, 8));
        EXPECT_EQ(settings.LayerByName("Ground"), -1);
    }
}

TEST(PhysicsProjectSettings, BrokenFileIsReportedByNameAndDefaultsKept) {
    ContentFolder content;
    // Layer number 40 is refused, and the error has to name both the file and the entry.
    content.Write("settings/Physics.json", R"({"layers": {"Ground": 40}})");
    LogCapture log;
    World world;
    world.GetSystem<Assets>().SetRoot(content.Root());
    const PhysicsSettings& settings = world.GetSystem<PhysicsWorld>().Settings();
    EXPECT_EQ(settings.LayerByName("Ground"), -1);
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_NE(log.Lines().back().text.find("Physics.json"), std::string::npos);
    EXPECT_NE(log.Lines().back().text.find("layers.Ground"), std::string::npos);
}

} // namespace
} // namespace hf::test
