#pragma once
// The silent backend of headless runs and tests: it records every play and stop with
// the clip and the frame. A voice counts as playing until stopped or, unless it loops,
// until its clip's length of real time has passed.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace hf {

class Time;

struct AudioRecord {
    enum class Kind { Play, Stop };
    Kind kind;
    VoiceId voice;
    std::string clip;
    int frame;
    float volume;
    bool loop;
    bool operator==(const AudioRecord&) const = default;
};

class SilentAudioBackend : public AudioBackend {
public:
    explicit SilentAudioBackend(const Time& time) : _time(time) {}

    void Play(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;

    const std::vector<AudioRecord>& Records() const { return _records; }
    void ClearRecords() { _records.clear(); }

private:
    struct Voice {
        std::string clip;
        float endsAt;  // real time; loops never end
        bool loop;
    };

    const Time& _time;
    std::map<VoiceId, Voice> _voices;
    std::vector<AudioRecord> _records;
};

} // namespace hf
