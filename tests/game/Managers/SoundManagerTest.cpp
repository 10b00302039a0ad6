/*
 * Checks that the sound switch is on when the component awakes, takes the saved setting in the
 * first frame and then decides whether GetSound plays. Both settings run in a world of their own.
 */
#include <gtest/gtest.h>

#include "support/GameStateFixture.h"
#include "game/Managers/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace hf::game::test {
namespace {

class SoundManagerTest : public GameStateFixture {};

TEST_F(SoundManagerTest, TheSwitchIsOnUntilStartThenFollowsTheSavedSetting) {
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = 8000;
    clip->channels = 1;
    clip->samples.assign(800, 1000);
    for (bool saved : {false, true}) {
        SCOPED_TRACE(saved);
        world = std::make_unique<World>();
        Install(std::make_unique<MemoryPreferences>());
        CreateStore();
        GameValues::SetSoundSettings(saved);
        Object& object = world->CreateObject("Sound");
        // Kept inactive until the audio source is assigned, so the manager is not enabled without
        // one.
        object.SetActive(false);
        AudioSource& source = object.AddComponent<AudioSource>();
        SoundManager& manager = object.AddComponent<SoundManager>();
        manager.audioSource = &source;
        object.SetActive(true);
        EXPECT_EQ(SoundManager::Instance(), &manager);
        EXPECT_TRUE(manager.soundOn);  // before start
        world->Frame(0.02f);
        EXPECT_EQ(manager.soundOn, saved);
        SoundManager::GetSound(clip);
        EXPECT_EQ(source.IsPlaying(), saved);
        // With the switch off the clip is not even handed to the source.
        EXPECT_EQ(source.clip == clip, saved);
    }
}

} // namespace
} // namespace hf::game::test
