#include "Configs/Weapons/WeaponDataConfig.h"

namespace hf::game {

// weaponPrefab is bound with the template asset kind (binding needs the complete type).
HF_CONFIG_ASSET(WeaponDataConfig) {
    binder.Field("id", &WeaponDataConfig::id)
        .Enum("weaponType", &WeaponDataConfig::weaponType, WeaponTypeNames)
        .Field("unlockLevel", &WeaponDataConfig::unlockLevel)
        .Field("cost", &WeaponDataConfig::cost)
        .Field("weaponImage", &WeaponDataConfig::weaponImagePath)
        .Field("weaponImageActive", &WeaponDataConfig::weaponImageActivePath);
}

} // namespace hf::game
