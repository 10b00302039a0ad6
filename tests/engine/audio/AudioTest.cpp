/*
 * Checks sound playback and WAV reading without needing audio hardware. Sources play through the
 * world's audio system into a silent backend that records plays and stops, and the tests compare
 * those records after advancing the world by fixed time steps. WAV files are assembled byte by
 * byte, so that a single header field can be made wrong. A last test makes opening a real device
 * fail and expects the recording backend to remain.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/ContentFolder.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentError.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/World.h"

namespace hf::test {
namespace {

using Bytes = std::vector<unsigned char>;

// Appends the lowest byte first, as WAV requires: 1036 is 0x040C and becomes 0C 04 00 00.
void PutU32(Bytes& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}
void PutU16(Bytes& out, std::uint16_t value) {
    out.push_back(static_cast<unsigned char>(value));
    out.push_back(static_cast<unsigned char>(value >> 8));
}
// Reads exactly four characters, so a tag must have at least that many, and the terminating zero
// is left out.
void PutTag(Bytes& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(tag[i]));
}

// Builds a 44-byte header followed by the samples. Nothing is validated, which lets tests pass
// unsupported channels, bits or encodings.
Bytes Wav(int channels, int rate, int bits, const Bytes& data, std::uint16_t encoding = 1) {
    Bytes out;
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 1000 bytes of data give 1036 in a file
    // of 1044.
    PutU32(out, static_cast<std::uint32_t>(36 + data.size()));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, encoding);
    PutU16(out, static_cast<std::uint16_t>(channels));
    PutU32(out, static_cast<std::uint32_t>(rate));
    PutU32(out, static_cast<std::uint32_t>(rate * channels * bits / 8));
    PutU16(out, static_cast<std::uint16_t>(channels * bits / 8));
    PutU16(out, static_cast<std::uint16_t>(bits));
    PutTag(out, "data");
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// Half a second of 16-bit mono silence at 1000 Hz.
Bytes HalfSecondWav() { return Wav(1, 1000, 16, Bytes(1000, 0)); }

class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        assets.SetRoot(content.Root());
        // Both files must be written before they are loaded, as a missing one would give a null
        // clip.
        for (const char* name : {"sfx/hit.wav", "sfx/die.wav"}) {
            const Bytes wav = HalfSecondWav();
            content.Write(name, std::string(wav.begin(), wav.end()));
        }
        source = &world.CreateObject("Speaker").AddComponent<AudioSource>();
        source->clip = assets.Load<AudioClip>("sfx/hit.wav");
    }

    // Works only while the silent backend is in use. The reference is to the live list, so it also
    // shows records added later.
    const std::vector<AudioRecord>& Records() { return world.GetSystem<AudioSystem>().SilentBackend()->Records(); }

    ContentFolder content;
    World world;
    Assets& assets = world.GetSystem<Assets>();
    AudioSource* source = nullptr;
};

using Kind = AudioRecord::Kind;

TEST_F(AudioTest, NewPlayCutsThePreviousSoundOfTheSameSource) {
    world.Frame(0.1f);
    source->Play();
    world.Frame(0.1f);
    source->Play(assets.Load<AudioClip>("sfx/die.wav"));
    source->Play();  // again the clip it has now
    // The second value numbers the plays, and a Stop repeats the number of the play it ends. The
    // fourth is 1 after one frame and 2 after two. A Stop comes ahead of the Play that replaces
    // it.
    const std::vector<AudioRecord> expected = {
        {Kind::Play, 1, "sfx/hit.wav", 1, 1, false},
        {Kind::Stop, 1, "sfx/hit.wav", 2, 0, false},
        {Kind::Play, 2, "sfx/die.wav", 2, 1, false},
        {Kind::Stop, 2, "sfx/die.wav", 2, 0, false},
        {Kind::Play, 3, "sfx/die.wav", 2, 1, false},
    };
    EXPECT_EQ(Records(), expected);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, SoundEndsAfterItsLengthUnlessItLoopsAndDisablingStopsIt) {
    AudioSource& looping = world.CreateObject("Loop").AddComponent<AudioSource>();
    looping.clip = source->clip;
    looping.loop = true;
    source->Play();
    looping.Play();
    // Six steps make 0.6 s, past the 0.5 s clip, so the plain source has ended while the looping
    // one goes on.
    for (int i = 0; i < 6; ++i) world.Frame(0.1f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());
    const std::size_t before = Records().size();
    source->Play();  // the ended sound is not stopped again
    EXPECT_EQ(Records().size(), before + 1);
    looping.SetEnabled(false);
    EXPECT_FALSE(looping.IsPlaying());
    EXPECT_EQ(Records().back().kind, Kind::Stop);
    EXPECT_TRUE(Records().back().loop);
    looping.Play();  // a disabled source stays silent
    EXPECT_FALSE(looping.IsPlaying());
}

// Playing a null clip also replaces the clip the source had, so hit.wav is gone afterwards.
TEST_F(AudioTest, MissingWavGivesNullClipAndPlayingItDoesNothing) {
    source->Play(assets.Load<AudioClip>("sfx/none.wav"));
    EXPECT_EQ(source->clip, nullptr);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(Records().empty());
}

TEST_F(AudioTest, PlayOnAwakeSourcePlaysWhenEnabled) {
    Object& object = world.CreateObject("Later");
    // Deactivated before the component is added, so clip and playOnAwake can be set before the
    // source is first enabled.
    object.SetActive(false);
    AudioSource& later = object.AddComponent<AudioSource>();
    later.clip = source->clip;
    later.playOnAwake = true;
    EXPECT_TRUE(Records().empty());
    object.SetActive(true);
    EXPECT_TRUE(later.IsPlaying());
}

TEST(AudioClipTest, ReadsPcmWavFiles) {
    // 8-bit samples are unsigned around 128 and get scaled by 256: 0 gives -32768, 255 gives 127 *
    // 256 = 32512, and 128 gives 0. Four bytes in stereo are two frames, hence 2 / 8000 s.
    const AudioClip stereo8 = AudioClip::FromWav(Wav(2, 8000, 8, {0, 255, 128, 128}), "a.wav");
    EXPECT_EQ(stereo8.channels, 2);
    EXPECT_EQ(stereo8.samples, (std::vector<std::int16_t>{-32768, 32512, 0, 0}));
    EXPECT_FLOAT_EQ(stereo8.DurationSeconds(), 2.0f / 8000);
    // Low byte first, 01 80 is 0x8001, or -32767 as a signed value. Two samples at 4 Hz last 0.5
    // s.
    const AudioClip mono16 = AudioClip::FromWav(Wav(1, 4, 16, {0x01, 0x80, 0xff, 0x7f}), "b.wav");
    EXPECT_EQ(mono16.samples, (std::vector<std::int16_t>{-32767, 32767}));
    EXPECT_FLOAT_EQ(mono16.DurationSeconds(), 0.5f);
}

TEST(AudioClipTest, RefusesDamagedOrUnsupportedFilesNamingThem) {
    Bytes truncated = HalfSecondWav();
    // The header still promises 1000 bytes of data, but only 990 follow.
    truncated.resize(truncated.size() - 10);
    Bytes dataFirst;
    PutTag(dataFirst, "RIFF");
    // 12 covers the WAVE tag and the 8-byte data header, so the sizes agree and only the missing
    // format chunk is wrong.
    PutU32(dataFirst, 12);
    PutTag(dataFirst, "WAVE");
    PutTag(dataFirst, "data");
    PutU32(dataFirst, 0);
    const std::pair<Bytes, const char*> cases[] = {
        {{}, "not a WAV file"},
        {Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, "not a WAV file"},
        {truncated, "ends early"},
        {Wav(1, 1000, 32, Bytes(8, 0), 3), "PCM"},
        {Wav(6, 1000, 16, Bytes(12, 0)), "channels"},
        {Wav(1, 1000, 24, Bytes(6, 0)), "bits"},
        {dataFirst, "before its format"},
    };
    for (const auto& [bytes, mentions] : cases) {
        try {
            AudioClip::FromWav(bytes, "sfx/bad.wav");
            ADD_FAILURE() << "accepted, expected: " << mentions;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find("sfx/bad.wav"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(mentions), std::string::npos) << error.what();
        }
    }
}

TEST(AudioSystemTest, WithoutAnAudioDeviceKeepsTheRecordingBackend) {
    World world;
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // SDL looks up the driver name when it opens audio, so the variable is set before this call
    // and makes it fail even on a machine with sound. It is removed right after, so that later
    // tests in the process do not see it.
    const bool opened = world.GetSystem<AudioSystem>().UseSdlMixer();
    ::unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(opened);
    EXPECT_NE(world.GetSystem<AudioSystem>().SilentBackend(), nullptr);
}

} // namespace
} // namespace hf::test
