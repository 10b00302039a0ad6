#include "Weapons/WeaponSound.h"

#include "Managers/SoundManager.h"
#include "Player/SwordController.h"
#include "Utility/RandomClip.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace hf::game {

HF_COMPONENT(WeaponSound) {
    binder.Field("sounds", &WeaponSound::sounds).Field("swordController", &WeaponSound::swordController);
}

void WeaponSound::GetWeaponSound() {
    std::shared_ptr<AudioClip> clip = RandomClip::Draw(GetRandom(), sounds);
    if (clip && SoundManager::SoundOn()) swordController->WeaponAudioSource->Play(std::move(clip));
}

} // namespace hf::game
