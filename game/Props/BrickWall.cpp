/*
 * Limits the knocks of all bricks in a wall through one shared timestamp.
 */
#include "game/Props/BrickWall.h"

#include "game/Managers/SoundManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace hf::game {

void BrickWall::DescribeFields(Binder<BrickWall>& binder) {
    binder.Field("soundDelay", &BrickWall::soundDelay).Field("audioSource", &BrickWall::audioSource);
}

void BrickWall::PlaySound() {
    const float now = GetTime().time;
    // _timer starts at 0, so with a delay of 2 a hit at 1.5 is dropped.
    if (now - _timer < soundDelay) return;
    _timer = now;
    if (SoundManager::SoundOn()) audioSource->Play();
}

} // namespace hf::game
