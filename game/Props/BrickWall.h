#pragma once
// A wall of loose physics bricks: any brick hit by the sword, the hero's body or an
// enemy limb knocks, at most once per `soundDelay` seconds of game time for the wall.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace hf {
class AudioSource;
}

namespace hf::game {

class BrickWall : public Component {
public:
    static void DescribeFields(Binder<BrickWall>& binder);

    float soundDelay = 2;
    Ref<AudioSource> audioSource;  // plays the knock

    // A knock let through restarts the gate even when muted.
    void PlaySound();

private:
    float _timer = 0;
};

} // namespace hf::game
