/*
 * Places the shipped enemy templates on a ground and checks how they are built and how they behave
 * once physics runs. EnemyOnGround sets up the scene and notes the height of the head before any
 * time has passed; the standing and collapsing tests measure against that height. The
 * parameterised tests run once for each entry of Enemies, and a last test looks at the armour that
 * the boss alone wears. Bodies and joints are read straight after placing, while checks on
 * attached colliders and muscles first let the simulation run.
 */
#include <gtest/gtest.h>

#include <map>

#include "support/ShippedContent.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ragdoll/RagdollPuppet.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SkinnedMeshRenderer.h"

namespace hf::test {
namespace {

constexpr int EnemyLayer = 9;
constexpr int ArmourLayer = 19;

// The name serves three purposes: the root object must carry it, the material file is named after
// it, and it becomes the suffix of the test's name, so it has to be unique and made of letters and
// digits.
struct EnemyCase {
    const char* path;
    const char* name;
};

const EnemyCase Enemies[] = {
    {"templates/enemies/Enemy.json", "Enemy"},
    {"templates/enemies/Boss.json", "Boss"},
};

// The test framework finds this by argument lookup and prints the path in its messages, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const EnemyCase& enemy, std::ostream* out) { *out << enemy.path; }

// Members are initialised in the order they are declared, and each needs the ones before it: the
// content to place things in, the ground under the enemy, the enemy to find its puppet, and the
// head to measure. Reordering them would read references that aren't bound yet.
struct EnemyOnGround {
    ShippedContent content;
    Object& ground = content.PlaceGround();
    Object& enemy;
    RagdollPuppet& puppet;
    float poseHead;

    explicit EnemyOnGround(const char* path)
        : enemy(content.Place(path)), puppet(*enemy.GetComponent<RagdollPuppet>()), poseHead(HeadHeight()) {}

    float HeadHeight() const { return enemy.FindChild("Head")->GetTransform().Position().y; }
};

class EnemyTemplate : public testing::TestWithParam<EnemyCase> {};

TEST_P(EnemyTemplate, IsARagdollOfElevenBodiesHeldInThePlaneByItsHips) {
    EnemyOnGround scene(GetParam().path);
    EXPECT_EQ(scene.enemy.Name(), GetParam().name);
    std::vector<Rigidbody*> bodies;
    scene.enemy.GetComponentsInChildren(bodies);
    ASSERT_EQ(bodies.size(), 11u);
    for (const Rigidbody* body : bodies) {
        SCOPED_TRACE(body->GetObject().Name());
        EXPECT_EQ(body->GetObject().Layer(), EnemyLayer);
        // The hips are the root of the ragdoll. They keep it upright with all rotation frozen, and
        // they hang from no other body, so the joint checks below skip them.
        const bool hips = body->GetObject().Name() == "Hips";
        // Limbs stay in the plane; an enemy's also turn only about the view axis, as their
        // joints do (the boss's heavier limbs may twist).
        const bool boss = GetParam().name == std::string("Boss");
        const int limbs = boss ? FreezePositionZ : FreezePositionZ | FreezeRotationX | FreezeRotationY;
        EXPECT_EQ(body->Constraints(), hips ? FreezePositionZ | FreezeRotation : limbs);
        const auto* joint = body->GetComponent<ConfigurableJoint>();
        if (hips) continue;
        ASSERT_NE(joint, nullptr);
        ASSERT_NE(joint->ConnectedBody(), nullptr);
        EXPECT_TRUE(joint->ConnectedBody()->GetObject().IsChildOf(scene.enemy));
        // The standing pose (no bend) lies inside every limit.
        EXPECT_LT(joint->lowAngularXLimit, 0);
        EXPECT_GT(joint->highAngularXLimit, 0);
    }
    const auto* look = scene.enemy.GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(look, nullptr);
    // The skin has one bone for each body, so the drawn figure can follow the ragdoll limb by
    // limb.
    EXPECT_EQ(look->bones.size(), bodies.size());
    ASSERT_NE(look->SharedMaterial(), nullptr);
    EXPECT_EQ(look->SharedMaterial()->name, std::string("materials/") + GetParam().name + ".json");
    scene.content.RunSeconds(0.1f);
    // Ten joints between eleven bodies, so one muscle for each limb and none for the hips. The
    // count is taken after a short run, not straight after placing.
    EXPECT_EQ(scene.puppet.MuscleCount(), 10);
}

TEST_P(EnemyTemplate, StandsForFiveSecondsOnTheGround) {
    EnemyOnGround scene(GetParam().path);
    float lowest = scene.poseHead;
    float highest = scene.poseHead;
    // Fifty steps of 0.1 make the five seconds. The height is sampled after each one, so an enemy
    // that sinks and gets up again is caught too. With a head at 1.6 the allowed band is 1.44 to
    // 1.76.
    for (int step = 0; step < 50; ++step) {
        scene.content.RunSeconds(0.1f);
        lowest = std::min(lowest, scene.HeadHeight());
        highest = std::max(highest, scene.HeadHeight());
    }
    EXPECT_GT(lowest, scene.poseHead * 0.9f);
    EXPECT_LT(highest, scene.poseHead * 1.1f);
}

TEST_P(EnemyTemplate, CollapsesWithoutMuscles) {
    EnemyOnGround scene(GetParam().path);
    // The counterpart of the standing test: with the muscles off the same enemy must fall, which
    // shows that it stands by its muscles and not because its joints or bodies are stiff. The
    // limit of 0.75 lies well below the 0.9 that standing requires.
    scene.puppet.muscleWeight = 0;
    scene.content.RunSeconds(3);
    EXPECT_LT(scene.HeadHeight(), scene.poseHead * 0.75f);
}

INSTANTIATE_TEST_SUITE_P(Shipped, EnemyTemplate, testing::ValuesIn(Enemies),
                         [](const auto& info) { return std::string(info.param.name); });

// Each piece is a shape of the limb it covers, so it moves, and is hit, with that limb (a
// shape collides as its body's layer); knocked off, its own layer keeps it from the boss.
TEST(BossTemplate, ArmourPiecesBelongToTheLimbsTheyCover) {
    const std::map<std::string, std::string> coveredLimb = {
        {"Helmet", "Head"},          {"Breastplate", "Spine"}, {"PauldronL", "UpperArmL"},
        {"PauldronR", "UpperArmR"}, {"GreaveL", "LowerLegL"}, {"GreaveR", "LowerLegR"},
    };
    EnemyOnGround scene("templates/enemies/Boss.json");
    scene.content.RunSeconds(0.02f);  // colliders join their bodies at the first step
    for (const auto& [piece, limb] : coveredLimb) {
        SCOPED_TRACE(piece);
        // The path names the limb first, as in Head/Helmet, so a piece hung under another limb
        // isn't found and the test stops at the null check.
        Object* armour = scene.enemy.FindChild(limb + "/" + piece);
        ASSERT_NE(armour, nullptr);
        EXPECT_EQ(armour->Layer(), ArmourLayer);
        const auto* collider = armour->GetComponent<Collider>();
        ASSERT_NE(collider, nullptr);
        // A collider belongs to the limb's body when the piece has no body of its own. With one,
        // the piece would move as a separate object.
        EXPECT_EQ(collider->AttachedRigidbody(), scene.enemy.FindChild(limb)->GetComponent<Rigidbody>());
        const auto* look = armour->GetComponent<MeshRenderer>();
        ASSERT_NE(look, nullptr);
        ASSERT_NE(look->SharedMaterial(), nullptr);
        EXPECT_EQ(look->SharedMaterial()->name, "materials/BossArmour.json");
    }
}

} // namespace
} // namespace hf::test
