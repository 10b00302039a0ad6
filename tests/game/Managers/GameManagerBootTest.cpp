/*
 * Boots the real scene and checks what a level start does to the hero and the camera. The scene
 * comes with one hero; the first frame starts a level that creates a second, and the first is
 * removed when that frame ends, so both exist while StartLevel is raised. HeroCounter samples the
 * scene at that moment. Later starts are raised by hand and followed by one frame, because the
 * replacement is complete only then.
 */
#include <gtest/gtest.h>

#include "game/Configs/LevelConfig.h"
#include "game/Configs/LevelConfigs.h"
#include "game/Creators/CharacterCreator.h"
#include "game/GameEvents.h"
#include "game/Managers/GameManager.h"
#include "game/Player/Player.h"
#include "game/Weapons/WeaponBooster.h"
#include "support/GameStateFixture.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Subscriptions.h"
#include "engine/scene/CameraRig.h"

namespace hf::game::test {
namespace {

// Counts the heroes in the scene, leaving ones included, whenever a level starts.
class HeroCounter : public Component {
public:
    std::vector<int> heroesAtStartLevel;
    void OnEnable() override { _subscriptions.Add(GameEvents::StartLevel, this, &HeroCounter::Count); }
    void OnDisable() override { _subscriptions.Clear(); }
    int Heroes() const {
        int heroes = 0;
        // Only root objects with exactly this name count, and each match adds 1.
        for (const auto& root : GetWorld().Roots()) heroes += root->Name() == "Player";
        return heroes;
    }

private:
    Subscriptions _subscriptions;
    void Count(const LevelConfig&) { heroesAtStartLevel.push_back(Heroes()); }
};

class GameManagerBootTest : public GameStateFixture {
protected:
};

TEST_F(GameManagerBootTest, TheFirstLevelBringsASecondHeroAndTheFirstLeavesAtTheEndOfTheFrame) {
    // Created before the scene, so that it is already listening when the first level starts.
    HeroCounter& counter = world->CreateObject("counter").AddComponent<HeroCounter>();
    world->Instantiate(*world->GetSystem<Assets>().Load<Template>("scenes/Boot.json"));
    ASSERT_EQ(counter.Heroes(), 1);  // the creator's own, from its creation
    // The Ref turns false once its hero is destroyed, which is how the test sees the first one
    // leave.
    const Ref<Player> first = CharacterCreator::Current();
    world->Frame(0.02f);
    ASSERT_EQ(counter.heroesAtStartLevel, std::vector<int>{2});
    EXPECT_EQ(counter.Heroes(), 1);
    EXPECT_FALSE(first);
    ASSERT_TRUE(CharacterCreator::Current());
    const CameraRig& rig = *CharacterCreator::Instance()->camera;
    Object& target = CharacterCreator::Current()->CameraFollowTarget();
    EXPECT_EQ(rig.follow.Get(), &target);
    EXPECT_EQ(rig.lookAt.Get(), &target);

    GameEvents::RefreshLevel.Raise();
    EXPECT_EQ(counter.Heroes(), 2);
    world->Frame(0.02f);
    EXPECT_EQ(counter.Heroes(), 1);
}

// However far the camera had followed the hero before he died, Try again shows the new
// hero from the first frame, the horizon level, as the start of any level does.
TEST_F(GameManagerBootTest, ARestartPlacesTheCameraAtTheNewHeroAtOnce) {
    world->Instantiate(*world->GetSystem<Assets>().Load<Template>("scenes/Boot.json"));
    world->Frame(0.02f);
    CameraRig& rig = *CharacterCreator::Instance()->camera;
    for (const auto restart : {&GameEvents::RestartSameLevel, &GameEvents::RefreshLevel}) {
        // Throws the camera about 17.7 units from the origin and rolls it by 20 degrees. A camera
        // that eased back would still be far off after a single frame.
        rig.GetTransform().SetPositionAndRotation({14, -6, -9}, math::FromEuler(Vec3(-35, 50, 20)));
        restart->Raise();
        world->Frame(0.02f);
        const Vec3 target = CharacterCreator::Current()->CameraFollowTarget().GetTransform().Position();
        // Within the hero's own settling in that frame, not on the way back from afar.
        EXPECT_LT(glm::length(rig.GetTransform().Position() - (target + rig.offset)), 0.1f);
        // The camera sits at target + offset, so it has to look along -offset; 0.999 allows less
        // than three degrees of error.
        EXPECT_GT(glm::dot(rig.GetTransform().Forward(), glm::normalize(-rig.offset)), 0.999f);
        // The right axis has no vertical part exactly when the camera is not rolled.
        EXPECT_NEAR(rig.GetTransform().Right().y, 0, 1e-3f) << "the horizon tilts";
    }
}

TEST_F(GameManagerBootTest, TheShippedLevelsHoldAWeaponBooster) {
    auto levels = world->GetSystem<Assets>().Load<LevelConfigs>("configs/LevelConfigs.json");
    ASSERT_FALSE(levels->levels.empty());
    int boosters = 0;
    for (const auto& level : levels->levels) {
        Object& built = world->Instantiate(*level->LevelPrefab);
        // Walks the whole tree with a stack, since the booster may sit at any depth below the
        // level's root.
        std::vector<Object*> pending{&built};
        while (!pending.empty()) {
            Object* object = pending.back();
            pending.pop_back();
            boosters += object->GetComponent<WeaponBooster>() != nullptr;
            for (const auto& child : object->Children()) pending.push_back(child.get());
        }
        world->Destroy(built);
    }
    EXPECT_GE(boosters, 1);
}

} // namespace
} // namespace hf::game::test
