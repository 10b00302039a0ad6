#include "game/Props/Saw.h"
#include "game/Props/Spikes.h"
#include "game/Props/SpikesController.h"

#include <gtest/gtest.h>

#include "support/PropsFixture.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/physics/Rigidbody.h"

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

// The shipped spikes rising under a standing hero, at the frame rates of common screens:
// the blades lift him and throw him as fast as they move, no faster, whatever the frame
// rate, and they hurt him as they strike.
class SpikesPushTest : public PropsFixture, public testing::WithParamInterface<int> {};

TEST_P(SpikesPushTest, RisingBladesThrowAStandingHeroNoFasterThanTheyMove) {
    Assets& assets = world->GetSystem<Assets>();
    const float rise = 0.45f;
    const float speed = rise / assets.Load<AnimationClip>("clips/props/SpikesOut.json")->length;
    // Built away from the hero and put under his feet only once the blades are down.
    Object& spikes = world->Instantiate(*assets.Load<Template>("templates/props/Spikes.json"), nullptr, Vec3(30, 0.2f, 0), Quat(1, 0, 0, 0));
    const Animator& animator = *spikes.GetComponent<Animator>();
    while (!(animator.CurrentStateName() == "In" && animator.StateSeconds() > 0.3f)) Seconds(FrameSeconds());
    const Rigidbody& hips = *Hero().GetObject().FindChild("Hips")->GetComponent<Rigidbody>();
    const float standing = hips.Position().y;
    spikes.GetTransform().SetPosition(Vec3(hips.Position().x, 0.2f, 0));
    const int before = Hero().health;

    const float frame = 1.0f / static_cast<float>(GetParam());
    float fastest = 0, highest = standing;
    for (int i = 0; i < static_cast<int>(2.5f / frame); ++i) {
        world->Frame(frame);
        fastest = std::max(fastest, hips.Velocity().y);
        highest = std::max(highest, hips.Position().y);
    }
    EXPECT_GT(highest - standing, rise * 0.6f) << "the blades lift him";
    // The solver takes back some of the blades' step into his feet as speed of its own,
    // a little more when he had fallen asleep standing there.
    const float thrown = speed * 1.5f;
    EXPECT_LE(fastest, thrown) << "thrown faster than the blades rise";
    EXPECT_LE(highest - standing, rise + thrown * thrown / 19.62f) << "thrown higher than their speed carries him";
    EXPECT_EQ(Hero().health, before - 1);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, SpikesPushTest, testing::Values(50, 60, 80, 100, 120, 144),
                         [](const auto& info) { return std::to_string(info.param); });

} // namespace
} // namespace hf::game::test
