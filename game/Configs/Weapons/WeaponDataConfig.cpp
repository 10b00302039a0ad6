/*
 * Binds the content keys of one weapon to its fields. The weapon type is bound through
 * WeaponTypeNames, which is indexed by enum value, so names and values have to stay in the same
 * order.
 */
#include "game/Configs/Weapons/WeaponDataConfig.h"

#include "engine/assets/Template.h"
#include "engine/ui/Sprite.h"

namespace hf::game {

void WeaponDataConfig::DescribeFields(Binder<WeaponDataConfig>& binder) {
    binder.Field("id", &WeaponDataConfig::id)
        .Enum("weaponType", &WeaponDataConfig::weaponType, WeaponTypeNames)
        .Field("weaponPrefab", &WeaponDataConfig::weaponPrefab)
        .Field("unlockLevel", &WeaponDataConfig::unlockLevel)
        .Field("cost", &WeaponDataConfig::cost)
        .Field("weaponImage", &WeaponDataConfig::weaponImage)
        .Field("weaponImageActive", &WeaponDataConfig::weaponImageActive);
}

} // namespace hf::game
