#pragma once
// On the door's confetti: plays the confetti sound when the confetti comes on and
// again every 3.5 s of game time while it stays on, testing the sound switch each time.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace hf {
class AudioSource;
}

namespace hf::game {

class FinishConfettiSound : public Component {
public:
    static constexpr float LoopSeconds = 3.5f;

    void OnEnable() override;

    static void DescribeFields(Binder<FinishConfettiSound>& binder);

private:
    void Play();
    Routine LoopConfettiSound();

    Ref<AudioSource> audioSource;
};

} // namespace hf::game
