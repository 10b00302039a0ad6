/*
 * Swaps the equipped weapon's instance when GameEvents raises StartLevel or EquipWeapon. Both end
 * in EquipWeapon, which reads the type from GameValues, looks up its configuration and
 * instantiates the template under `transform`; a level start then also writes that configuration
 * back to GameValues. The subscriptions last from OnEnable to OnDisable.
 */
#include "game/Weapons/WeaponController.h"

#include <string>

#include "game/Configs/Weapons/WeaponDataConfig.h"
#include "game/Configs/Weapons/WeaponDataConfigs.h"
#include "game/GameEvents.h"
#include "game/Data/GameValues.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace hf::game {

void WeaponController::DescribeFields(Binder<WeaponController>& binder) {
    binder.Field("weaponDataConfigs", &WeaponController::weaponDataConfigs).Field("transform", &WeaponController::transform);
}

void WeaponController::Awake() { _instance = this; }

void WeaponController::OnEnable() {
    _subscriptions.Add(GameEvents::StartLevel, this, &WeaponController::OnStartLevel);
    _subscriptions.Add(GameEvents::EquipWeapon, this, &WeaponController::EquipWeapon);
}

void WeaponController::OnDisable() { _subscriptions.Clear(); }

void WeaponController::OnStartLevel(const LevelConfig&) {
    EquipWeapon();
    // EquippedConfig is asked again and not checked, so a type without a configuration records
    // null here.
    GameValues::SetCurrentEquipWeapon(EquippedConfig());
}

std::shared_ptr<WeaponDataConfig> WeaponController::EquippedConfig() const {
    return weaponDataConfigs ? weaponDataConfigs->GetWeaponDataConfig(GameValues::CurrentEquipWeapon()) : nullptr;
}

void WeaponController::EquipWeapon() {
    // The old instance goes before the checks below, so a type that fails either of them leaves no
    // weapon, not the previous one.
    if (Object* previous = equipWeapon.Get()) GetWorld().Destroy(*previous);
    equipWeapon.Reset();
    equipWeaponConfig = EquippedConfig();
    const int type = static_cast<int>(GameValues::CurrentEquipWeapon());
    if (!equipWeaponConfig) {
        Log::Warning("WeaponController: no configuration for the equipped weapon type " + std::to_string(type));
        return;
    }
    if (!equipWeaponConfig->weaponPrefab) {
        Log::Warning("WeaponController: the configuration '" + equipWeaponConfig->AssetPath() + "' names no weapon template");
        return;
    }
    equipWeapon = &GetWorld().Instantiate(*equipWeaponConfig->weaponPrefab, transform.Get());
}

} // namespace hf::game
