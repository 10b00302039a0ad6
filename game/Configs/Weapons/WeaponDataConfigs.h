#pragma once
// The weapon list of the weapon controller and the shop.
#include <memory>
#include <vector>

#include "game/Configs/Weapons/WeaponType.h"
#include "engine/assets/ConfigAsset.h"

namespace hf::game {

class WeaponDataConfig;

class WeaponDataConfigs : public ConfigAsset {
public:
    static void DescribeFields(Binder<WeaponDataConfigs>& binder);
    using WeaponType = ::hf::game::WeaponType;

    std::vector<std::shared_ptr<WeaponDataConfig>> weaponConfigs;

    // The first configuration of that type in list order, or null.
    std::shared_ptr<WeaponDataConfig> GetWeaponDataConfig(WeaponType weaponType) const;
};

} // namespace hf::game
