/*
 * Ties a component to at most one voice of the world's AudioSystem, kept as an id where 0 means
 * none. Enabling may start a voice and disabling stops it, both through the same Play and Stop.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace hf {

void AudioSource::DescribeFields(Binder<AudioSource>& binder) {
    binder.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource on '" + GetObject().Name() + "' is disabled and cannot play");
        return;
    }
    // Comes before the clip check, so playing with no clip still silences the old voice.
    Stop();
    if (!clip) {
        Log::Warning("AudioSource on '" + GetObject().Name() + "' has no clip to play");
        return;
    }
    _voice = GetWorld().GetSystem<AudioSystem>().Play(clip, volume, loop);
}

void AudioSource::Play(std::shared_ptr<AudioClip> other) {
    clip = std::move(other);
    Play();
}

void AudioSource::Stop() {
    if (_voice == 0) return;
    GetWorld().GetSystem<AudioSystem>().Stop(_voice);
    _voice = 0;
}

// A voice that ran out keeps its id here, so the system is asked as well.
bool AudioSource::IsPlaying() const { return _voice != 0 && GetWorld().GetSystem<AudioSystem>().IsPlaying(_voice); }

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

} // namespace hf
