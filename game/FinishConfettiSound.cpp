/*
 * Repeats one audio source through an endless routine started on enable; the first play comes
 * straight from OnEnable, because the loop waits before it plays.
 */
#include "game/FinishConfettiSound.h"

#include "game/Managers/SoundManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"

namespace hf::game {

void FinishConfettiSound::DescribeFields(Binder<FinishConfettiSound>& binder) {
    binder.Field("audioSource", &FinishConfettiSound::audioSource);
}

void FinishConfettiSound::OnEnable() {
    Play();
    StartRoutine(LoopConfettiSound());
}

void FinishConfettiSound::Play() {
    // An unset source is skipped, so the loop keeps running silently.
    if (SoundManager::SoundOn() && audioSource) audioSource->Play();
}

Routine FinishConfettiSound::LoopConfettiSound() {
    while (true) {
        co_await WaitSeconds(LoopSeconds);
        Play();
    }
}

} // namespace hf::game
