#pragma once
// Where the audio system's sounds go. Each play is a voice, known by an id that the
// system hands out; stopping a voice that has ended does nothing.
#include <cstdint>
#include <memory>

namespace hf {

class AudioClip;

using VoiceId = std::uint64_t;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void Play(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
};

} // namespace hf
