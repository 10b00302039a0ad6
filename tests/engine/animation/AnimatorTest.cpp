/*
 * Plays small clips and state machines on a door with one moving panel and checks the panel's
 * local position and rotation after a known amount of time. The fixture writes the JSON files,
 * loads the controller and gives it to the Animator; tests then set triggers and step the world in
 * frames of mostly 0.1 s, so each expected value follows from frames times step times speed. Other
 * tests cover waiting and unknown triggers, content that must be refused and a clip file that does
 * not exist.
 */
#include <gtest/gtest.h>

#include "support/ContentFolder.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentError.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace hf::test {
namespace {

constexpr float Tolerance = 1e-3f;

// Undoes a and measures the turn that is left, in degrees; 0 means both rotations face the same
// way.
float AngleBetween(const Quat& a, const Quat& b) { return glm::degrees(glm::angle(glm::inverse(a) * b)); }

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        assets.SetRoot(content.Root());
        // This clip lasts 1 s and raises the panel by 2 while turning it 90 degrees, so y is twice
        // the clip time.
        content.Write("anim/open.json", R"({"tracks": [{"path": "Panel",
            "position": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 2, 0]}],
            "rotation": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 90, 0]}]}]})");
        // Rises to 1 in the first second and sinks back in the next, so the end meets the
        // beginning when the 2 s loop wraps.
        content.Write("anim/spin.json", R"({"loop": true, "tracks": [{"path": "Panel",
            "position": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 1, 0]}, {"time": 2, "value": [0, 0, 0]}]}]})");
        content.Write("anim/bow.json", R"({"pose": [{"path": "Panel", "rotation": [90, 0, 0]}]})");
        // Only Close names a from state. The test of waiting triggers depends on that, as Close
        // cannot be taken while the door is in Closed.
        content.Write("anim/door.json", R"({"entry": "Closed",
            "states": [{"name": "Closed"}, {"name": "Open", "clip": "anim/open.json"},
                       {"name": "Spin", "clip": "anim/spin.json"},
                       {"name": "Bow", "clip": "anim/bow.json", "blend": 0.5}],
            "transitions": [{"trigger": "Open", "to": "Open"}, {"trigger": "Spin", "to": "Spin"},
                            {"trigger": "Bow", "to": "Bow"}, {"trigger": "Close", "from": "Open", "to": "Closed"}]})");
        Object& door = world.CreateObject("Door");
        // The tracks name their target by the path Panel, so this child must keep that name under
        // the object that carries the Animator.
        panel = &world.CreateObject("Panel", &door);
        animator = &door.AddComponent<Animator>();
        animator->controller = assets.Load<AnimatorController>("anim/door.json");
    }

    void Frames(int count, float seconds = 0.1f) {
        for (int i = 0; i < count; ++i) world.Frame(seconds);
    }

    ContentFolder content;
    World world;
    Assets& assets = world.GetSystem<Assets>();
    Object* panel = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, KeyedTrackOnceInterpolatesThenHoldsItsLastKey) {
    animator->SetTrigger("Open");
    Frames(1);  // takes the trigger and plays 0.1 s
    EXPECT_EQ(animator->CurrentStateName(), "Open");
    // Five frames make 0.5 s, half of the clip: y is 1 and the turn 45 degrees.
    Frames(4);
    EXPECT_NEAR(panel->GetTransform().LocalPosition().y, 1.0f, Tolerance);
    EXPECT_NEAR(AngleBetween(panel->GetTransform().LocalRotation(), math::FromEuler({0, 45, 0})), 0, 0.1f);
    // The time is now 1.5 s, past the last key at 1 s, so the panel must stay at that key's
    // values.
    Frames(10);
    EXPECT_NEAR(panel->GetTransform().LocalPosition().y, 2.0f, Tolerance);
    EXPECT_NEAR(AngleBetween(panel->GetTransform().LocalRotation(), math::FromEuler({0, 90, 0})), 0, 0.1f);
}

TEST_F(AnimatorTest, LoopingTrackWrapsAroundItsLength) {
    animator->SetTrigger("Spin");
    // The rows add up, as the animator is not reset between them: the checks come at 0.5, 1.0, 2.0
    // and 2.5 s. At 2.0 s a rounding error to either side of the wrap still gives a y near 0.
    const std::pair<int, float> table[] = {{5, 0.5f}, {5, 1.0f}, {10, 0.0f}, {5, 0.5f}};  // frames of 0.1 s, expected y
    for (const auto& [frames, y] : table) {
        Frames(frames);
        EXPECT_NEAR(panel->GetTransform().LocalPosition().y, y, Tolerance) << "at state time " << animator->StateSeconds();
    }
}

TEST_F(AnimatorTest, PoseBlendsInFromTheCurrentRotationOverItsDuration) {
    animator->SetTrigger("Bow");
    Frames(1, 0.25f);
    // Half of the 0.5 s blend has passed, so the panel is 45 of the 90 degrees away from the
    // identity, which glm writes with w first.
    EXPECT_NEAR(AngleBetween(panel->GetTransform().LocalRotation(), Quat(1, 0, 0, 0)), 45, 0.5f);
    Frames(1, 0.25f);
    EXPECT_NEAR(AngleBetween(panel->GetTransform().LocalRotation(), math::FromEuler({90, 0, 0})), 0, 0.1f);
}

TEST_F(AnimatorTest, SpeedScalesPlaybackAndADisabledAnimatorHoldsItsPose) {
    animator->speed = 2;
    animator->SetTrigger("Open");
    // Three frames at double speed make 0.6 s of clip time, hence y = 1.2.
    Frames(3);
    EXPECT_NEAR(panel->GetTransform().LocalPosition().y, 1.2f, Tolerance);
    animator->SetEnabled(false);
    Frames(5);
    EXPECT_NEAR(panel->GetTransform().LocalPosition().y, 1.2f, Tolerance);
    animator->SetEnabled(true);
    // One more frame brings the clip to 0.8 s and y to 1.6. Had time run on while the animator was
    // disabled, the clip would have reached its end and y would be 2.
    Frames(1);
    EXPECT_NEAR(panel->GetTransform().LocalPosition().y, 1.6f, Tolerance);
}

TEST_F(AnimatorTest, UnknownTriggerChangesNothingAndWarnsOnce) {
    std::vector<std::string> warnings;
    // The log's switch and sink are shared by the whole program, so the earlier setting is kept
    // and put back.
    const bool wasEnabled = Log::Enabled();
    Log::SetEnabled(true);
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    animator->SetTrigger("Dance");
    animator->SetTrigger("Dance");
    Frames(3);
    // The sink holds a reference to the local warnings, so it must go before the function ends. It
    // is removed ahead of the ASSERT below, which may return early.
    Log::SetSink({});
    Log::SetEnabled(wasEnabled);
    EXPECT_EQ(animator->CurrentStateName(), "Closed");
    EXPECT_EQ(panel->GetTransform().LocalPosition(), Vec3(0));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Dance"), std::string::npos);
}

TEST_F(AnimatorTest, TriggerWaitsForATransitionFromTheCurrentState) {
    animator->SetTrigger("Close");  // only the open door closes
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Closed");
    EXPECT_TRUE(animator->IsTriggerSet("Close"));
    animator->SetTrigger("Open");
    // Open is taken in this frame although Close was set first, and Close is left for the next
    // frame.
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Open");
    Frames(1);  // the waiting trigger is taken now
    EXPECT_EQ(animator->CurrentStateName(), "Closed");
    EXPECT_FALSE(animator->IsTriggerSet("Close"));
}

TEST_F(AnimatorTest, FinishedClipMovesOnToItsNextState) {
    content.Write("anim/pulse.json", R"({"entry": "Pulse", "states": [
        {"name": "Pulse", "clip": "anim/open.json", "next": "Rest"}, {"name": "Rest"}]})");
    animator->controller = assets.Load<AnimatorController>("anim/pulse.json");
    // Checked at 0.9 s and then at 1.1 s, on both sides of the clip's end at 1 s, where summed
    // float steps could fall either way.
    Frames(9);
    EXPECT_EQ(animator->CurrentStateName(), "Pulse");
    Frames(2);
    EXPECT_EQ(animator->CurrentStateName(), "Rest");
    // Rest has no clip, so the panel keeps the last position that Pulse gave it.
    EXPECT_NEAR(panel->GetTransform().LocalPosition().y, 2.0f, Tolerance);
}

TEST_F(AnimatorTest, InvalidContentIsRefusedNamingFileAndField) {
    struct Case {
        const char* file;
        const char* text;
        const char* mentions;
        // Chooses the loader: true reads the file as an AnimatorController, false as an
        // AnimationClip.
        bool controller;
    };
    const Case cases[] = {
        {"bad/keys.json", R"({"tracks": [{"position": [{"time": 1, "value": [0,0,0]}, {"time": 0.5, "value": [0,0,0]}]}]})",
         "position[1].time", false},
        {"bad/value.json", R"({"tracks": [{"rotation": [{"time": 0, "value": [0, 0]}]}]})", "rotation[0].value", false},
        {"bad/empty.json", R"({"loop": true})", "tracks", false},
        {"bad/notjson.json", "{", "line 1, column 2: malformed JSON", false},
        {"bad/to.json", R"({"states": [{"name": "A"}], "transitions": [{"trigger": "T", "to": "B"}]})", "transitions[0]: to", true},
        {"bad/twice.json", R"({"states": [{"name": "A"}, {"name": "A"}]})", "states[1]: name", true},
        {"bad/entry.json", R"({"entry": "Z", "states": [{"name": "A"}]})", "entry", true},
    };
    for (const Case& c : cases) {
        content.Write(c.file, c.text);
        try {
            if (c.controller) assets.Load<AnimatorController>(c.file);
            else assets.Load<AnimationClip>(c.file);
            // Reached only when the load did not throw. An exception of another type is not caught
            // here and fails the test.
            ADD_FAILURE() << c.file << " was accepted";
        } catch (const ContentError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.file), std::string::npos) << message;
            EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
        }
    }
}

TEST_F(AnimatorTest, LoneClipPlaysWithoutAController) {
    animator->controller = nullptr;
    animator->clip = assets.Load<AnimationClip>("anim/spin.json");
    Frames(5);
    EXPECT_NEAR(panel->GetTransform().LocalPosition().y, 0.5f, Tolerance);
    animator->clip = assets.Load<AnimationClip>("anim/open.json");  // a new clip starts from its beginning
    // The new clip is at 0.1 s, so y is 0.2; with the old clip's time carried over it would be at
    // 0.6 s and y would be 1.2.
    Frames(1);
    EXPECT_NEAR(panel->GetTransform().LocalPosition().y, 0.2f, Tolerance);
}

TEST_F(AnimatorTest, MissingClipLeavesTheStateEmptyWithoutCrashing) {
    content.Write("anim/lost.json", R"({"states": [{"name": "A", "clip": "anim/none.json"}]})");
    // The load itself must succeed, since the missing clip is not treated as an error in the
    // controller.
    animator->controller = assets.Load<AnimatorController>("anim/lost.json");
    Frames(2);
    EXPECT_EQ(animator->CurrentStateName(), "A");
    EXPECT_EQ(panel->GetTransform().LocalPosition(), Vec3(0));
}

} // namespace
} // namespace hf::test
