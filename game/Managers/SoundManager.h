#pragma once
// The run-time sound switch every sound of the game tests before playing: on from
// construction until start, then the saved setting; the settings panel writes it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {
class AudioClip;
class AudioSource;
}

namespace hf::game {

class SoundManager : public Component {
public:
    static void DescribeFields(Binder<SoundManager>& binder);
    static Ref<SoundManager> Instance() { return _instance; }
    // The switch of the live manager; without one the game stays silent.
    static bool SoundOn();
    // Plays the clip on the manager's source while sound is on.
    static void GetSound(std::shared_ptr<AudioClip> clip);

    Ref<AudioSource> audioSource;  // content name "_audioSource"
    bool soundOn = true;

    AudioSource* GetAudioSource() const { return audioSource.Get(); }

    void Awake() override;
    void Start() override;

private:
    void PlaySound(std::shared_ptr<AudioClip> clip);

    static inline Ref<SoundManager> _instance;
};

} // namespace hf::game
