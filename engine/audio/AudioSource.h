#pragma once
// Plays clips through the world's AudioSystem. A source sounds one thing at a time:
// a new play cuts whatever it was playing. Disabling the source stops it.
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {

class AudioClip;

class AudioSource final : public Component {
public:
    static void DescribeFields(Binder<AudioSource>& binder);
    std::shared_ptr<AudioClip> clip;
    float volume = 1;  // 0-1
    bool loop = false;
    bool playOnAwake = false;  // plays whenever the source becomes enabled and active

    void Play();
    // Makes `other` the source's clip, then plays it.
    void Play(std::shared_ptr<AudioClip> other);
    void Stop();
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    VoiceId _voice = 0;
};

} // namespace hf
