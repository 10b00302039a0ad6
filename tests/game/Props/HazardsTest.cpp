#include "game/Props/Saw.h"
#include "game/Props/Spikes.h"
#include "game/Props/SpikesController.h"

#include <gtest/gtest.h>

#include "support/PropsFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

namespace hf::game::test {
namespace {

class HazardsTest : public PropsFixture {};

TEST_F(HazardsTest, SawsAndSpikesHurtOnlyAHeroBodyPartAndOnlyOnceAGameSecond) {
    Object& hazards = world->CreateObject("Hazards");
    Component* kinds[] = {&hazards.AddComponent<Saw>(), &hazards.AddComponent<Spikes>()};
    for (Component* hazard : kinds) {
        Player& hero = Hero();
        const int before = hero.health;
        Touch(*hazard, SwordObject());
        Touch(*hazard, *stranger);
        EXPECT_EQ(hero.health, before) << hazard->TypeName() << ": the sword and anything else pass unharmed";
        Touch(*hazard, *heroPart);
        EXPECT_EQ(hero.health, before - 1) << hazard->TypeName();
        Seconds(0.5f);
        Touch(*hazard, *heroPart);
        EXPECT_EQ(hero.health, before - 1) << hazard->TypeName() << ": inside the hero's gate";
        Seconds(0.6f);
    }
}

TEST_F(HazardsTest, SpikesWaitInGameTimeThenCycleInRealTimeSpikesInFirst) {
    Object& object = world->CreateObject("Spikes");
    object.SetActive(false);
    Animator& animator = object.AddComponent<Animator>();
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {{"Out", nullptr}, {"In", nullptr}};
    controller->transitions = {{"SpikesIn", -1, 1}, {"SpikesOut", -1, 0}};
    animator.controller = controller;
    animator.SetEnabled(false);
    SpikesController& spikes = object.AddComponent<SpikesController>();
    spikes.animator = &animator;
    spikes.animationSpeed = 1.5f;
    spikes.waitTime = 0.5f;
    spikes.inTime = 0;
    spikes.outTime = 0.5f;
    object.SetActive(true);
    EXPECT_FLOAT_EQ(animator.speed, 1.5f);

    // Start delay at half speed, then slow motion: the rhythm keeps its real-time period.
    world->GetTime().timeScale = 0.5f;
    struct Step {
        float at;  // real seconds since the spikes started
        std::string what;
    };
    std::vector<Step> steps;
    std::string shown;  // the animator's state, once it plays
    for (int frame = 1; frame <= 320; ++frame) {
        world->Frame(FrameSeconds());
        const float now = frame * FrameSeconds();
        if (animator.Enabled() && steps.empty()) {
            steps.push_back({now, "enabled"});
            world->GetTime().timeScale = 0.2f;
        }
        // A trigger set in one frame moves the state in the next.
        const std::string state = animator.CurrentStateName();
        if (!shown.empty() && state != shown) steps.push_back({now - FrameSeconds(), "Spikes" + state});
        shown = state;
    }
    const std::vector<std::pair<std::string, float>> expected = {
        {"enabled", 1.0f}, {"SpikesIn", 2.0f}, {"SpikesOut", 3.5f}, {"SpikesIn", 4.5f}, {"SpikesOut", 6.0f}};
    ASSERT_EQ(steps.size(), expected.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].what, expected[i].first) << i;
        EXPECT_NEAR(steps[i].at, expected[i].second, 0.03f) << steps[i].what;
    }
}

} // namespace
} // namespace hf::game::test
