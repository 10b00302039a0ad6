#include <gtest/gtest.h>

#include <cstdio>

#include "app/ContentCheck.h"
#include "support/LevelRun.h"
#include "support/ShippedContent.h"
#include "engine/ragdoll/RagdollPuppet.h"

namespace hf::test {
namespace {

// The player starts hanging from the sword around (0, 3): nothing may stand there.
const Bounds PlayerStart{Vec3(-2, 0.5f, -1), Vec3(2, 5.5f, 1)};

// Pads to two digits, so 7 gives Level07. Sixteen characters hold the word, the ten digits of the
// largest int and the closing zero.
std::string LevelName(int number) {
    char name[16];
    std::snprintf(name, sizeof name, "Level%02d", number);
    return name;
}

// A snapshot of one enemy as it stood after the first step. The root pointer is borrowed from the
// level and shows the enemy's current state, while bounds and headHeight keep the old values for
// later comparison.
struct PlacedEnemy {
    Object* root;
    Bounds bounds;
    float headHeight;
    bool boss;
};

// The content is declared before root because Build loads and instantiates through it while root
// is being bound. The pointers in both lists refer to objects of that world, so they are good only
// as long as this struct lives.
struct BuiltLevel {
    ShippedContent content;
    Object& root;
    std::vector<std::pair<Object*, Bounds>> statics;
    std::vector<PlacedEnemy> enemies;

    explicit BuiltLevel(int number) : root(Build(number)) {
        content.RunSeconds(0.02f);  // colliders join their bodies at the first step
        std::vector<Collider*> colliders;
        root.GetComponentsInChildren(colliders);
        // No attached body means the part is fixed. Without the step above no collider would have
        // its body yet, and the enemies' limbs would land among the fixed parts. Saws and spikes
        // have bodies, so they are missing from this list.
        for (Collider* collider : colliders)
            if (!collider->AttachedRigidbody()) statics.emplace_back(&collider->GetObject(), BoundsOf(*collider));
        // A level without this group gives an empty list here, not a crash; the tests that need
        // enemies check for that themselves. A boss is told by the start of its name.
        if (Object* group = root.FindChild("Enemies"))
            for (const auto& child : group->Children())
                enemies.push_back({child.get(), BoundsOfColliders(*child), HeadHeight(*child), child->Name().starts_with("Boss")});
    }

    Object& Build(int number) {
        const std::shared_ptr<Template> level = content.Load("levels/" + LevelName(number) + ".json");
        // Thrown because a reference has to be returned and there is nothing to refer to. The
        // exception fails this one test and names the level.
        if (!level) throw std::runtime_error(LevelName(number) + " is missing");
        return content.world.Instantiate(*level);
    }

    static float HeadHeight(const Object& enemy) { return enemy.FindChild("Head")->GetTransform().Position().y; }

    // Takes the first fixed part with this name. A missing one is recorded as a failure, and the
    // default bounds let the rest of the test go on.
    Bounds StaticBounds(const std::string& name) const {
        for (const auto& [object, bounds] : statics)
            if (object->Name() == name) return bounds;
        ADD_FAILURE() << "no " << name;
        return {};
    }

    int Difficulty() const {
        int total = 0;
        // Three regular enemies and a boss give 5.
        for (const PlacedEnemy& enemy : enemies) total += enemy.boss ? 2 : 1;
        return total;
    }
};

class ShippedLevel : public testing::TestWithParam<int> {};

TEST_P(ShippedLevel, GroundWallsAndCeilingEncloseEverything) {
    BuiltLevel level(GetParam());
    EXPECT_EQ(level.root.Name(), LevelName(GetParam()));
    const Bounds ground = level.StaticBounds("Ground"), ceiling = level.StaticBounds("Ceiling");
    const Bounds left = level.StaticBounds("WallLeft"), right = level.StaticBounds("WallRight");
    // No gap to slip out of: the walls meet the ground and the ceiling, the ceiling spans them.
    for (const Bounds& wall : {left, right}) {
        EXPECT_LE(wall.min.y, ground.max.y);
        EXPECT_GE(wall.max.y, ceiling.min.y);
    }
    EXPECT_LE(ceiling.min.x, left.max.x);
    EXPECT_GE(ceiling.max.x, right.min.x);
    EXPECT_LE(ground.min.x, left.max.x);
    EXPECT_GE(ground.max.x, right.min.x);

    Bounds inside{Vec3(left.max.x, ground.max.y, -2), Vec3(right.min.x, ceiling.min.y, 2)};
    std::vector<std::pair<std::string, Bounds>> contents;
    for (const auto& [object, bounds] : level.statics)
        if (object->Parent() != &level.root) contents.emplace_back(object->Name(), bounds);
    for (const PlacedEnemy& enemy : level.enemies) contents.emplace_back(enemy.root->Name(), enemy.bounds);
    for (const auto& [name, bounds] : contents) {
        EXPECT_GE(bounds.min.x, inside.min.x) << name;
        EXPECT_LE(bounds.max.x, inside.max.x) << name;
        EXPECT_GE(bounds.min.y, inside.min.y - 0.01f) << name;
        EXPECT_LE(bounds.max.y, inside.max.y) << name;
    }
}

// The rules the content check holds every level to (enemies listed, key and finish wired,
// frame, platforms and hazards on their layers, a replay): the same check a designer runs.
TEST_P(ShippedLevel, KeepsTheContentCheckLevelRules) {
    World world;
    world.GetSystem<Assets>().SetRoot(ShippedContentRoot());
    const std::string file = "levels/" + LevelName(GetParam()) + ".json";
    for (const std::string& problem : app::ContentCheck::Problems(world))
        if (problem.starts_with(file)) ADD_FAILURE() << problem;
}

TEST_P(ShippedLevel, EnemiesStandOnGroundOrPlatformsWithoutOverlaps) {
    BuiltLevel level(GetParam());
    // A door opens only once its enemies are dead; a finish-line run may have a few to cut on the way.
    if (!HasSimpleFinish(GetParam())) {
        ASSERT_FALSE(level.enemies.empty());
    }
    for (const PlacedEnemy& enemy : level.enemies) {
        SCOPED_TRACE(enemy.root->Name());
        bool supported = false;
        for (const auto& [object, bounds] : level.statics) {
            EXPECT_FALSE(enemy.bounds.OverlapsInPlane(bounds)) << "overlaps " << object->Name();
            const int layer = object->Layer();
            const bool under = bounds.min.x <= enemy.bounds.min.x && enemy.bounds.max.x <= bounds.max.x;
            if ((layer == 7 || layer == 14) && under && std::abs(enemy.bounds.min.y - bounds.max.y) < 0.05f) supported = true;
        }
        EXPECT_TRUE(supported) << "feet at " << enemy.bounds.min.y << " on nothing";
        EXPECT_FALSE(enemy.bounds.OverlapsInPlane(PlayerStart)) << "in the player's start";
        for (const PlacedEnemy& other : level.enemies)
            if (&other != &enemy) {
                EXPECT_FALSE(enemy.bounds.OverlapsInPlane(other.bounds)) << "overlaps " << other.root->Name();
            }
    }
    for (const auto& [object, bounds] : level.statics) EXPECT_FALSE(bounds.OverlapsInPlane(PlayerStart)) << object->Name() << " in the player's start";
}

TEST_P(ShippedLevel, EnemiesAreStillStandingAfterThreeSeconds) {
    BuiltLevel level(GetParam());
    level.content.RunSeconds(3);
    // The height is measured from the feet, so the bound is equally strict on a high platform.
    // With feet at 2 and head at 3.6 the head must stay above 3.44; nine tenths of the plain
    // height would accept 3.24.
    for (const PlacedEnemy& enemy : level.enemies)
        EXPECT_GT(BuiltLevel::HeadHeight(*enemy.root), enemy.bounds.min.y + (enemy.headHeight - enemy.bounds.min.y) * 0.9f) << enemy.root->Name();
}

// Range leaves out its end, so one is added to include the last level.
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLevel, testing::Range(1, ShippedLevelCount() + 1), [](const auto& info) { return LevelName(info.param); });

// Levels are first played in list order, so the list climbs: none is narrower or easier
// (a boss counts two) than the one before it. Every level has a regular enemy and at most
// one boss; the first boss waits until after four levels of regular enemies. A hazard run
// (a finish-line level, where cutting is optional) only keeps the width.
TEST(ShippedLevels, EachGrowsInSizeAndDifficultyOnTheOneBeforeWithNoBossBeforeLevelFive) {
    float previousWidth = 0;
    int previousDifficulty = 0;
    int firstBoss = 0;
    ASSERT_GE(ShippedLevelCount(), 5);
    for (int number = 1; number <= ShippedLevelCount(); ++number) {
        SCOPED_TRACE(LevelName(number));
        BuiltLevel level(number);
        const float width = level.StaticBounds("WallRight").min.x - level.StaticBounds("WallLeft").max.x;
        EXPECT_GE(width, previousWidth);
        previousWidth = width;
        if (HasSimpleFinish(number)) continue;
        EXPECT_GE(level.Difficulty(), previousDifficulty);
        previousDifficulty = level.Difficulty();
        int bosses = 0, regulars = 0;
        for (const PlacedEnemy& enemy : level.enemies) (enemy.boss ? bosses : regulars) += 1;
        EXPECT_GE(regulars, 1);
        EXPECT_LE(bosses, 1);
        if (bosses > 0 && firstBoss == 0) firstBoss = number;
    }
    EXPECT_GE(firstBoss, 5);
}

} // namespace
} // namespace hf::test
