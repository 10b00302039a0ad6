#pragma once
// Sounds through SDL_mixer, for the desktop. Open() gives null when no audio device
// can be opened (for instance under CI); the caller keeps its silent backend then.
#include <map>
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace hf {

class SdlMixerAudioBackend : public AudioBackend {
public:
    static std::unique_ptr<SdlMixerAudioBackend> Open();
    ~SdlMixerAudioBackend() override;

    void Play(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;

private:
    struct Mixer;
    explicit SdlMixerAudioBackend(std::unique_ptr<Mixer> mixer);

    std::unique_ptr<Mixer> _mixer;
};

} // namespace hf
