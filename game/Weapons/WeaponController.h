#pragma once
// Keeps one instance of the equipped weapon type's template under `transform`: made
// again at every level start and whenever the shop equips a weapon. At every level start
// it also records the equipped type's configuration in the game state.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf::game {

class LevelConfig;
class WeaponDataConfig;
class WeaponDataConfigs;

class WeaponController : public Component {
public:
    static void DescribeFields(Binder<WeaponController>& binder);
    static Ref<WeaponController> Instance() { return _instance; }

    std::shared_ptr<WeaponDataConfigs> weaponDataConfigs;
    Ref<Object> equipWeapon;
    std::shared_ptr<WeaponDataConfig> equipWeaponConfig;
    Ref<Object> transform;  // parent of the instance

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStartLevel(const LevelConfig& config);
    // A type without a configuration or template makes no instance (with a warning).
    void EquipWeapon();
    std::shared_ptr<WeaponDataConfig> EquippedConfig() const;

    static inline Ref<WeaponController> _instance;
    Subscriptions _subscriptions;
};

} // namespace hf::game
