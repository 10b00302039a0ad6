#include <gtest/gtest.h>

#include "support/ShippedContent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ParticleSystem.h"
#include "support/LogCapture.h"

namespace hf::test {
namespace {

// Every template and level builds, and none names an asset that is not there (a missing
// material or clip would only warn and draw white or stand still). Warnings about the game's
// wiring (a player placed without the boot scene's sword) are not what this looks for.
TEST(ShippedTemplates, EveryTemplateAndLevelBuildsWithoutWarnings) {
    const std::filesystem::path root = ShippedContentRoot();
    int built = 0;
    for (const char* folder : {"templates", "levels"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".json") continue;
            const std::string path = std::filesystem::relative(entry.path(), root).generic_string();
            SCOPED_TRACE(path);
            LogCapture log;
            ShippedContent content;
            ASSERT_NO_THROW(content.Place(path));
            content.RunSeconds(0.1f);
            for (const auto& line : log.Lines())
                if (line.text.find("missing") != std::string::npos || line.text.find("unknown") != std::string::npos)
                    ADD_FAILURE() << line.text;
            ++built;
        }
    }
    EXPECT_GE(built, 2 + 5 + 7);  // enemy and boss, five props, seven levels
}

// Blood, confetti and debris come down on the level's ground and platforms (layers 7 and
// 14) and stop at its walls (11), instead of falling through the floor or out of the level
// and out of the picture; effects that float up or hang in the air may pass everything.
TEST(ShippedTemplates, EveryFallingParticleEffectLandsOnTheGroundAndPlatformsWithinTheWalls) {
    const std::uint32_t ground = Physics::LayerMask({7, 11, 14});
    const std::filesystem::path root = ShippedContentRoot();
    int falling = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "templates")) {
        if (entry.path().extension() != ".json") continue;
        const std::string path = std::filesystem::relative(entry.path(), root).generic_string();
        ShippedContent content;
        std::vector<ParticleSystem*> effects;
        content.Place(path).GetComponentsInChildren(effects, true);
        for (const ParticleSystem* effect : effects) {
            if (effect->gravity <= 0) continue;
            ++falling;
            EXPECT_EQ(static_cast<std::uint32_t>(effect->collisionLayers) & ground, ground) << path << ": " << effect->GetObject().Name();
        }
    }
    EXPECT_GE(falling, 2 + 1 + 2 * 5);  // both bloods, the blast, the door's and the finish line's confetti
}

} // namespace
} // namespace hf::test
