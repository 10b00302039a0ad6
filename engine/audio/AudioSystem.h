#pragma once
// The world's sound output. It starts with the silent recording backend; the desktop
// front end asks for SDL_mixer with UseSdlMixer(), which keeps the silent one when no
// device can be opened.
#include <map>
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/WorldSystem.h"

namespace hf {

class World;
class AudioClip;
class SilentAudioBackend;

class AudioSystem : public WorldSystem {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem() override;

    bool UseSdlMixer();
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    // The silent backend, which records what it is asked to play, when it is the one in use; else null.
    SilentAudioBackend* SilentBackend() const;

    VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop);
    void Stop(VoiceId voice);
    bool IsPlaying(VoiceId voice) const;

    // Forgets clips of voices that have ended.
    void EndFrame() override;

private:
    std::unique_ptr<AudioBackend> _backend;
    std::map<VoiceId, std::shared_ptr<const AudioClip>> _voices;
    VoiceId _nextVoice = 1;
};

} // namespace hf
