/*
 * Hands out voice ids, passes plays and stops to the current backend, and holds a share of each
 * clip until its voice is stopped, found ended by EndFrame, or dropped with its backend.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/core/World.h"

namespace hf {

AudioSystem::AudioSystem(World& world) : _backend(std::make_unique<SilentAudioBackend>(world.GetTime())) {}

AudioSystem::~AudioSystem() = default;

bool AudioSystem::UseSdlMixer() {
    auto mixer = SdlMixerAudioBackend::Open();
    if (!mixer) return false;
    SetBackend(std::move(mixer));
    return true;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // The old backend is silenced while it still exists, and its voices are forgotten because the
    // new one never played them.
    for (const auto& [voice, clip] : _voices) _backend->Stop(voice);
    _voices.clear();
    _backend = std::move(backend);
}

SilentAudioBackend* AudioSystem::SilentBackend() const { return dynamic_cast<SilentAudioBackend*>(_backend.get()); }

VoiceId AudioSystem::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    // Ids start at 1 and go on across backends, so an old id does not name a new voice.
    const VoiceId voice = _nextVoice++;
    _backend->Play(voice, clip, volume, loop);
    _voices[voice] = std::move(clip);
    return voice;
}

void AudioSystem::Stop(VoiceId voice) {
    _backend->Stop(voice);
    _voices.erase(voice);
}

bool AudioSystem::IsPlaying(VoiceId voice) const { return _voices.contains(voice) && _backend->IsPlaying(voice); }

void AudioSystem::EndFrame() {
    std::erase_if(_voices, [this](const auto& entry) { return !_backend->IsPlaying(entry.first); });
}

} // namespace hf
