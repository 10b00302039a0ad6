/*
 * Keeps one entry per voice and compares its end time with the clock on demand, so nothing needs
 * ticking.
 */
#include "engine/audio/SilentAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace hf {

void SilentAudioBackend::Play(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    // A 2 s clip played at 5 s ends at 7; replaying a voice overwrites its entry without a Stop
    // record.
    _voices[voice] = {clip->name, _time.realtimeSinceStartup + clip->DurationSeconds(), loop};
    _records.push_back({AudioRecord::Kind::Play, voice, clip->name, _time.frameCount, volume, loop});
}

void SilentAudioBackend::Stop(VoiceId voice) {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    // A voice that already ran out is erased unrecorded.
    if (IsPlaying(voice)) _records.push_back({AudioRecord::Kind::Stop, voice, it->second.clip, _time.frameCount, 0, it->second.loop});
    _voices.erase(it);
}

bool SilentAudioBackend::IsPlaying(VoiceId voice) const {
    auto it = _voices.find(voice);
    return it != _voices.end() && (it->second.loop || _time.realtimeSinceStartup < it->second.endsAt);
}

} // namespace hf
