/*
 * Picks one of the model's clips at random and plays it through the sword's audio source.
 */
#include "game/Weapons/WeaponSound.h"

#include "game/Managers/SoundManager.h"
#include "game/Player/SwordController.h"
#include "game/Utility/RandomClip.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace hf::game {

void WeaponSound::DescribeFields(Binder<WeaponSound>& binder) {
    binder.Field("sounds", &WeaponSound::sounds).Field("swordController", &WeaponSound::swordController);
}

void WeaponSound::GetWeaponSound() {
    // Drawn before the sound setting is looked at, so muting the game does not shift later random
    // results.
    std::shared_ptr<AudioClip> clip = RandomClip::Draw(GetRandom(), sounds);
    // An empty list yields a null clip and stays silent; otherwise swordController must be
    // assigned.
    if (clip && SoundManager::SoundOn()) swordController->WeaponAudioSource->Play(std::move(clip));
}

} // namespace hf::game
