/*
 * Settles on a weapon once at start and hands it over at the first touch. Both steps share
 * weaponId, so the display model, the player's weapon and the booster event all use the number
 * that Start left there.
 */
#include "game/Weapons/WeaponBooster.h"

#include <string>

#include "game/GameEvents.h"
#include "game/Data/GameValues.h"
#include "game/Managers/SoundManager.h"
#include "game/Player/CollisionDetection.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

namespace hf::game {

void WeaponBooster::DescribeFields(Binder<WeaponBooster>& binder) {
    binder.Field("weaponId", &WeaponBooster::weaponId)
        .Field("audioSource", &WeaponBooster::audioSource)
        .Field("weaponMeshes", &WeaponBooster::weaponMeshes)
        .Field("child", &WeaponBooster::child);
}

void WeaponBooster::Start() {
    // Leaves before a weapon is chosen or a model is shown.
    if (GameValues::BoughtWeapons().size() >= LastWeapon) {
        GetObject().SetActive(false);
        return;
    }
    MoveToUnownedWeapon();
    // Weapon 3 uses element 2. MoveToUnownedWeapon has already raised weaponId to at least 1, so
    // the subtraction cannot turn negative and wrap to a huge index. A short list or an empty slot
    // only logs a warning; the pick-up still works.
    const std::size_t mesh = static_cast<std::size_t>(weaponId - FirstWeapon);
    if (mesh < weaponMeshes.size() && weaponMeshes[mesh]) weaponMeshes[mesh]->SetActive(true);
    else Log::Warning("WeaponBooster: no display model for weapon " + std::to_string(weaponId));
}

// Weapon numbers wrap from 5 to 1; with fewer than five owned, five steps always find one.
void WeaponBooster::MoveToUnownedWeapon() {
    if (weaponId < FirstWeapon) {
        Log::Warning("WeaponBooster: weapon " + std::to_string(weaponId) + " is no booster weapon; starting from 1");
        weaponId = FirstWeapon;
    }
    if (weaponId > LastWeapon) weaponId = FirstWeapon;
    for (int step = 0; step < LastWeapon && !GameValues::CheckIsWeaponBought(weaponId + 1); ++step)
        weaponId = weaponId >= LastWeapon ? FirstWeapon : weaponId + 1;
}

void WeaponBooster::OnTriggerEnter(Collider& other) {
    if (triggered) return;
    CollisionDetection* part = other.GetObject().GetComponent<CollisionDetection>();
    if (!part) return;
    // Set before the hand-over, so another body part touching the trigger cannot pass the weapon
    // or raise the event again. Nothing here sets it back.
    triggered = true;
    part->PassWeaponToPlayer(weaponId);
    GameEvents::WeaponBooster.Raise(weaponId);
    if (SoundManager::SoundOn() && audioSource) audioSource->Play();
    if (child) child->SetActive(false);
}

} // namespace hf::game
