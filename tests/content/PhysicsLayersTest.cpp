/*
 * Checks the shipped game's layer names and its table of which layers collide, first by asking the
 * settings and then by dropping real bodies. The first two tests read PhysicsSettings from the
 * PhysicsWorld of a fresh ShippedContent. The last runs once for each row of Drops: it builds a
 * slab above the ground, lets a small box fall on it and judges from the box's final height
 * whether the two layers met.
 */
#include <gtest/gtest.h>

#include "support/ShippedContent.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace hf::test {
namespace {

// The game's fixed layer numbers.
struct LayerName {
    int layer;
    const char* name;
};

// The expected side of the name test, so renaming or adding a layer in the shipped settings needs
// the same change here. The tests below use these numbers bare.
const LayerName GameLayers[] = {
    {0, "Default"}, {7, "Ground"},   {8, "Player"},    {9, "Enemy"},     {10, "InstaKill"},
    {11, "Wall"},   {12, "Ceiling"}, {13, "Sword"},    {14, "Platform"}, {15, "Props"},
    {16, "Triggers"}, {17, "Blade"}, {18, "LooseParts"}, {19, "Armour"},
};

TEST(ShippedPhysicsSettings, NameExactlyTheGameLayers) {
    ShippedContent content;
    const PhysicsSettings& settings = content.world.GetSystem<PhysicsWorld>().Settings();
    for (int layer = 0; layer < PhysicsSettings::LayerCount; ++layer) {
        // The loop runs over layer numbers and not over the table's rows, so layers without a row
        // are compared too.
        const auto* known = std::find_if(std::begin(GameLayers), std::end(GameLayers), [&](const LayerName& entry) { return entry.layer == layer; });
        // For a layer without a row, known is the end pointer, which must not be read; hence the
        // test before known->name.
        EXPECT_EQ(settings.LayerName(layer), known != std::end(GameLayers) ? known->name : "") << "layer " << layer;
    }
}

TEST(ShippedPhysicsSettings, SwordSparesThePlayerAndTheBladeReachesWhatItCuts) {
    ShippedContent content;
    const PhysicsSettings& settings = content.world.GetSystem<PhysicsWorld>().Settings();
    EXPECT_FALSE(settings.Collides(13, 8));
    for (int reached : {11, 12, 9, 15}) EXPECT_TRUE(settings.Collides(17, reached)) << "blade and layer " << reached;
    EXPECT_FALSE(settings.Collides(17, 8));
    // The player and enemies stand on both kinds of ground.
    for (int body : {8, 9})
        for (int ground : {7, 14}) EXPECT_TRUE(settings.Collides(body, ground)) << body << " on " << ground;
}

struct DropCase {
    const char* label;
    int fallingLayer;
    const char* targetTemplate;  // a shipped prop, or nullptr for a plain slab on targetLayer
    int targetLayer;
    bool landsOnTarget;          // else it passes through to the ground below
};

const DropCase Drops[] = {
    {"EnemyOnGround", 9, "templates/props/Ground.json", 7, true},
    {"EnemyOnPlatform", 9, "templates/props/Platform.json", 14, true},
    {"EnemyOnInstaKill", 9, "templates/props/InstaKill.json", 10, true},
    {"PlayerOnPlatform", 8, "templates/props/Platform.json", 14, true},
    {"LoosePartOnGround", 18, "templates/props/Ground.json", 7, true},
    {"SwordOnWall", 13, "templates/props/Wall.json", 11, true},
    {"SwordThroughPlayer", 13, nullptr, 8, false},
    {"SwordOnEnemy", 13, nullptr, 9, true},
    {"PlayerOnEnemy", 8, nullptr, 9, true},
    {"EnemyOnPlayer", 9, nullptr, 8, true},
    // A piece knocked off a boss falls off him, but the hero and the sword still meet it.
    {"ArmourThroughEnemy", 19, nullptr, 9, false},
    {"ArmourOnPlayer", 19, nullptr, 8, true},
    {"ArmourOnSword", 19, nullptr, 13, true},
    {"ArmourOnGround", 19, "templates/props/Ground.json", 7, true},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DropCase; without it a failing case would be printed as raw bytes.
void PrintTo(const DropCase& drop, std::ostream* out) { *out << drop.label; }

class ShippedLayerDrop : public testing::TestWithParam<DropCase> {};

TEST_P(ShippedLayerDrop, LandsWhereTheMatrixSays) {
    const DropCase& drop = GetParam();
    constexpr float SlabTop = 1;
    constexpr float BoxSize = 0.3f;
    ShippedContent content;
    content.PlaceGround(0);
    Object* slab = nullptr;
    if (drop.targetTemplate) {
        slab = &content.Place(drop.targetTemplate, Vec3(0, SlabTop - 0.2f, 0), Vec3(4, 0.4f, 3));
    } else {
        slab = &content.world.CreateObject("Slab");
        // The slab is 0.4 high and centred at 0.8, so its top face lies at SlabTop, 1.0.
        slab->GetTransform().SetPosition(Vec3(0, SlabTop - 0.2f, 0));
        slab->AddComponent<BoxCollider>().size = Vec3(4, 0.4f, 3);
    }
    slab->SetLayer(drop.targetLayer);
    EXPECT_EQ(slab->Layer(), drop.targetLayer);

    Object& box = content.world.CreateObject("Falling");
    box.SetLayer(drop.fallingLayer);
    // The box is centred at 2.5 with its lower face at 2.35, which is clear of the slab, so it
    // starts without an overlap.
    box.GetTransform().SetPosition(Vec3(0, SlabTop + 1.5f, 0));
    box.AddComponent<BoxCollider>().size = Vec3(BoxSize);
    box.AddComponent<Rigidbody>();
    content.RunSeconds(2);

    // The expected centre is 1.15 on the slab or 0.15 on the ground. The two lie 1 apart, so the
    // tolerance of 0.05 cannot mistake one outcome for the other.
    const float restingOn = drop.landsOnTarget ? SlabTop : 0;
    EXPECT_NEAR(box.GetTransform().Position().y, restingOn + BoxSize / 2, 0.05f);
}

// The labels become part of the test names, so each must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLayerDrop, testing::ValuesIn(Drops), [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace hf::test
