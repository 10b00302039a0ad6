/*
 * Checks that looking up a weapon configuration by type returns the first match in list order, and
 * null when nothing matches or the list is empty.
 */
#include "game/Configs/Weapons/WeaponDataConfigs.h"

#include <gtest/gtest.h>

#include "game/Configs/Weapons/WeaponDataConfig.h"

namespace hf::game {
namespace {

std::shared_ptr<WeaponDataConfig> Weapon(const char* id, WeaponType type) {
    auto config = std::make_shared<WeaponDataConfig>();
    config->id = id;
    config->weaponType = type;
    return config;
}

TEST(WeaponDataConfigsTest, LookupReturnsTheFirstOfATypeOrNothing) {
    WeaponDataConfigs list;
    auto firstAxe = Weapon("002", WeaponType::BattleAxe);
    // The null entry comes before the first axe, so the search has to step over it to get there.
    list.weaponConfigs = {Weapon("001", WeaponType::DefaultSword), nullptr, firstAxe, Weapon("x", WeaponType::BattleAxe)};
    EXPECT_EQ(list.GetWeaponDataConfig(WeaponType::BattleAxe), firstAxe);
    EXPECT_EQ(list.GetWeaponDataConfig(WeaponType::Chainsaw), nullptr);
    EXPECT_EQ(WeaponDataConfigs().GetWeaponDataConfig(WeaponType::DefaultSword), nullptr);
}

} // namespace
} // namespace hf::game
