/*
 * Boots the interface and checks the in-game display: the level label, the key icon and the icon's
 * pulse. Tests set the stored values, raise the game events that the display listens to, and read
 * the resulting text, active objects, sound and animation state. The fixture's accessors look
 * objects up by path on each call, so nothing is held between steps.
 */
#include <gtest/gtest.h>

#include "support/BootFixture.h"
#include "game/Configs/LevelConfig.h"
#include "game/Managers/SoundManager.h"
#include "game/UI/Key.h"
#include "game/UI/LevelCounterText.h"

namespace hf::game::test {
namespace {

class HudTest : public BootFixture {
protected:
    HudTest() : BootFixture(BootedUi) {}
    Object& KeyIcon() { return Find("UI/Screens/InGameScreen/KeyIcon"); }
    // Taken and missing are two separate objects, so tests check both: one must go on as the other
    // goes off.
    bool KeyTaken() { return Find("UI/Screens/InGameScreen/KeyIcon/ActiveKey").ActiveSelf(); }
    bool KeyMissing() { return Find("UI/Screens/InGameScreen/KeyIcon/InactiveKey").ActiveSelf(); }
    LevelCounterText& Counter() { return *Find("UI/Screens/InGameScreen/LevelLabel").GetComponent<LevelCounterText>(); }
};

TEST_F(HudTest, TheLevelLabelShowsThePrefixAndTheStoredLevelPlusOne) {
    EXPECT_EQ(Counter().levelText->text, "LEVEL 1");  // written at the first level's creation
    struct Case {
        std::string prefix;
        int storedLevel;  // 0-based
        std::string shown;
    };
    const Case cases[] = {{"LEVEL ", 0, "LEVEL 1"}, {"LEVEL ", 9, "LEVEL 10"}, {"", 9, "10"}, {"Lv.", 41, "Lv.42"}};
    // The label takes its number from GameValues, so a default level config will do for the event.
    const LevelConfig anyLevel;
    for (const Case& c : cases) {
        Counter().preText = c.prefix;
        // The setter counts from 1 and the case from 0: a stored level of 9 is set as 10 and shown
        // as "LEVEL 10".
        GameValues::SetCurrentLevel(c.storedLevel + 1);
        GameEvents::StartLevel.Raise(anyLevel);
        EXPECT_EQ(Counter().levelText->text, c.shown);
    }
}

TEST_F(HudTest, TheKeyIconFollowsThePickUpAndEveryNewLevel) {
    ASSERT_TRUE(KeyMissing());
    ASSERT_FALSE(KeyTaken());
    for (Event<>* next : {&GameEvents::RestartSameLevel, &GameEvents::RefreshLevel}) {
        // The key is picked up anew in each round, so both events have to reset the icon
        // themselves.
        GameEvents::PickedUpKey.Raise();
        EXPECT_TRUE(KeyTaken());
        EXPECT_FALSE(KeyMissing());
        next->Raise();
        EXPECT_FALSE(KeyTaken());
        EXPECT_TRUE(KeyMissing());
        Frames(1);
    }
}

TEST_F(HudTest, ThePulseAnimatesAlwaysAndSoundsOnlyWithSoundOn) {
    Animator& animator = *KeyIcon().GetComponent<Animator>();
    AudioSource& audio = *KeyIcon().GetComponent<AudioSource>();
    // Silence is tested first, when no earlier pulse can have left the sound playing.
    for (bool sound : {false, true}) {
        SCOPED_TRACE(sound);
        SoundManager::Instance()->soundOn = sound;
        GameEvents::PulsingKeyAnimation.Raise();
        EXPECT_EQ(audio.IsPlaying(), sound);
        // The sound can be checked right after the event, but the animator's state is read only
        // after a frame.
        Frames(1);
        EXPECT_EQ(animator.CurrentStateName(), "Pulse");
        Frames(60);  // the pulse ends and the icon is back at rest
        EXPECT_EQ(animator.CurrentStateName(), "Idle");
        EXPECT_NEAR(KeyIcon().GetTransform().LocalScale().x, 1, 1e-3f);
    }
}

} // namespace
} // namespace hf::game::test
