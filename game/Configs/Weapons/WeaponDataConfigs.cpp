/*
 * Binds the weapon list and searches it front to back by type; empty entries are skipped, and a
 * type without a configuration gives null.
 */
#include "game/Configs/Weapons/WeaponDataConfigs.h"

#include "game/Configs/Weapons/WeaponDataConfig.h"

namespace hf::game {

void WeaponDataConfigs::DescribeFields(Binder<WeaponDataConfigs>& binder) { binder.Field("weaponConfigs", &WeaponDataConfigs::weaponConfigs); }

std::shared_ptr<WeaponDataConfig> WeaponDataConfigs::GetWeaponDataConfig(WeaponType weaponType) const {
    for (const auto& config : weaponConfigs)
        if (config && config->weaponType == weaponType) return config;
    return nullptr;
}

} // namespace hf::game
