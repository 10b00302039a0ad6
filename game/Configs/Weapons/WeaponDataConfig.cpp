#include "game/Configs/Weapons/WeaponDataConfig.h"

#include "engine/assets/Template.h"

namespace hf::game {

void WeaponDataConfig::DescribeFields(Binder<WeaponDataConfig>& binder) {
    binder.Field("id", &WeaponDataConfig::id)
        .Enum("weaponType", &WeaponDataConfig::weaponType, WeaponTypeNames)
        .Field("weaponPrefab", &WeaponDataConfig::weaponPrefab)
        .Field("unlockLevel", &WeaponDataConfig::unlockLevel)
        .Field("cost", &WeaponDataConfig::cost)
        .Field("weaponImage", &WeaponDataConfig::weaponImagePath)
        .Field("weaponImageActive", &WeaponDataConfig::weaponImageActivePath);
}

} // namespace hf::game
