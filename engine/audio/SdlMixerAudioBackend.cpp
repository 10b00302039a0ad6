/*
 * Plays voices on SDL_mixer channels. Open starts the audio device and builds the Mixer, which
 * closes it again and owns the converted sound data. Play fetches or makes a clip's chunk, starts
 * it on a free channel and notes which voice has that channel; Stop and IsPlaying look the voice
 * up there.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace hf {

// Chunks are made once per clip, converted to the device's format; the clip is kept with
// its chunk so that its address cannot be taken by another clip. A channel is reused
// by later voices, so each remembers which voice it plays to stop only its own.
struct SdlMixerAudioBackend::Mixer {
    struct Chunk {
        std::shared_ptr<const AudioClip> clip;
        // The chunk points into these bytes without owning them, so they must live as long as it
        // does.
        std::vector<Uint8> bytes;
        Mix_Chunk* chunk = nullptr;
    };

    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    std::map<const AudioClip*, Chunk> chunks;
    std::map<int, VoiceId> channelVoices;

    // Playback halts before the chunks are freed, and the bytes go only after this body, so the
    // mixer does not read released memory.
    ~Mixer() {
        Mix_HaltChannel(-1);
        for (auto& [clip, chunk] : chunks) Mix_FreeChunk(chunk.chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& shared) {
        const AudioClip& clip = *shared;
        auto it = chunks.find(&clip);
        if (it != chunks.end()) return it->second.chunk;
        SDL_AudioCVT convert;
        if (SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, static_cast<Uint8>(clip.channels), clip.sampleRate, format,
                              static_cast<Uint8>(channels), frequency) < 0) {
            Log::Warning("cannot convert sound " + clip.name + ": " + SDL_GetError());
            return nullptr;
        }
        Chunk made;
        made.clip = shared;
        const std::size_t size = clip.samples.size() * sizeof(std::int16_t);
        // Conversion works in place and needs len_mult times the room: 1000 bytes of mono become
        // 2000 in stereo at the same rate and format.
        made.bytes.resize(size * static_cast<std::size_t>(convert.len_mult));
        std::memcpy(made.bytes.data(), clip.samples.data(), size);
        convert.buf = made.bytes.data();
        convert.len = static_cast<int>(size);
        if (convert.needed && SDL_ConvertAudio(&convert) < 0) {
            Log::Warning("cannot convert sound " + clip.name + ": " + SDL_GetError());
            return nullptr;
        }
        made.bytes.resize(static_cast<std::size_t>(convert.needed ? convert.len_cvt : convert.len));
        // Made after the last resize, which could move the bytes; moving the vector into the map
        // keeps its buffer.
        made.chunk = Mix_QuickLoad_RAW(made.bytes.data(), static_cast<Uint32>(made.bytes.size()));
        return chunks.emplace(&clip, std::move(made)).first->second.chunk;
    }

    int ChannelOf(VoiceId voice) const {
        for (const auto& [channel, owner] : channelVoices)
            if (owner == voice) return channel;
        return -1;
    }
};

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no audio: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("no audio device: ") + Mix_GetError());
        // No Mixer exists yet to undo the SDL start in its destructor.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto mixer = std::make_unique<Mixer>();
    // The device may run with other settings than those asked for, and chunks must match the real
    // ones.
    Mix_QuerySpec(&mixer->frequency, &mixer->format, &mixer->channels);
    Mix_AllocateChannels(32);
    return std::unique_ptr<SdlMixerAudioBackend>(new SdlMixerAudioBackend(std::move(mixer)));
}

SdlMixerAudioBackend::SdlMixerAudioBackend(std::unique_ptr<Mixer> mixer) : _mixer(std::move(mixer)) {}

SdlMixerAudioBackend::~SdlMixerAudioBackend() = default;

void SdlMixerAudioBackend::Play(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    Mix_Chunk* chunk = _mixer->ChunkFor(clip);
    if (!chunk) return;
    // A channel of -1 picks a free one, and the call fails when all 32 are busy.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        Log::Warning("sound " + clip->name + " not played: " + Mix_GetError());
        return;
    }
    // A channel keeps its volume between sounds, so each play sets it; 0.5 gives 64 of 128.
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    _mixer->channelVoices[channel] = voice;
}

void SdlMixerAudioBackend::Stop(VoiceId voice) {
    const int channel = _mixer->ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    _mixer->channelVoices.erase(channel);
}

bool SdlMixerAudioBackend::IsPlaying(VoiceId voice) const {
    const int channel = _mixer->ChannelOf(voice);
    // A finished voice stays in the map until its channel is reused, hence the question to the
    // mixer.
    return channel >= 0 && Mix_Playing(channel);
}

} // namespace hf
