/*
 * Static calls go through the manager that Awake registers and end at its one audio source, so
 * with no manager registered they play nothing and report sound as off.
 */
#include "game/Managers/SoundManager.h"

#include "game/Data/GameValues.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace hf::game {

void SoundManager::DescribeFields(Binder<SoundManager>& binder) { binder.Field("_audioSource", &SoundManager::audioSource); }

bool SoundManager::SoundOn() {
    const Ref<SoundManager> manager = Instance();
    return manager && manager->soundOn;
}

void SoundManager::GetSound(std::shared_ptr<AudioClip> clip) {
    if (Ref<SoundManager> manager = Instance()) manager->PlaySound(std::move(clip));
}

void SoundManager::Awake() { _instance = this; }

void SoundManager::Start() { soundOn = GameValues::Sound(); }

void SoundManager::PlaySound(std::shared_ptr<AudioClip> clip) {
    // A clip requested while sound is off is dropped, not kept for later.
    if (soundOn && audioSource) audioSource->Play(std::move(clip));
}

} // namespace hf::game
