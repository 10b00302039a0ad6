#pragma once
// One weapon of the shop. `id` follows the owned-weapon rule: "00" followed by the
// weapon's model index + 1 ("001" to "006").
#include <memory>
#include <string>

#include "game/Configs/Weapons/WeaponType.h"
#include "engine/assets/ConfigAsset.h"

namespace hf {
class Sprite;
class Template;
} // namespace hf

namespace hf::game {

class WeaponDataConfig : public ConfigAsset {
public:
    static void DescribeFields(Binder<WeaponDataConfig>& binder);
    std::string id;
    WeaponType weaponType = WeaponType::DefaultSword;
    std::shared_ptr<Template> weaponPrefab;  // the model the weapon controller builds
    int unlockLevel = 0;                     // level from which the shop sells it
    int cost = 0;                            // soft currency
    std::shared_ptr<Sprite> weaponImage;        // the shop card's picture
    std::shared_ptr<Sprite> weaponImageActive;  // the same, on the chosen card
};

} // namespace hf::game
