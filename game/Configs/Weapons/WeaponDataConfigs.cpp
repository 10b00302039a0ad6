#include "Configs/Weapons/WeaponDataConfigs.h"

#include "Configs/Weapons/WeaponDataConfig.h"

namespace hf::game {

HF_CONFIG_ASSET(WeaponDataConfigs) { binder.Field("weaponConfigs", &WeaponDataConfigs::weaponConfigs); }

std::shared_ptr<WeaponDataConfig> WeaponDataConfigs::GetWeaponDataConfig(WeaponType weaponType) const {
    for (const auto& config : weaponConfigs)
        if (config && config->weaponType == weaponType) return config;
    return nullptr;
}

} // namespace hf::game
