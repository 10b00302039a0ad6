#pragma once
// Shows exactly one of the weapon models on the sword (index = weapon number 0-5), sets
// the sword's centre of mass for it and records the player's choice. A booster weapon
// is shown through the same models without being recorded; the next refresh or restart
// brings the recorded one back.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Subscriptions.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {
class ParticleSystem;
class Rigidbody;
}

namespace hf::game {

class SwordController;

class WeaponSwitcher : public Component {
public:
    static void DescribeFields(Binder<WeaponSwitcher>& binder);
    static Ref<WeaponSwitcher> Instance() { return _instance; }
    static constexpr int DoubleBladeWeapon = 5;
    // Where the double blade balances: its middle, a metre up the blade from the hand
    // (every weapon's blade runs up the sword's y axis from the hand).
    static constexpr Vec3 DoubleBladeCom{0, 1, 0};

    Ref<Rigidbody> rb;
    std::vector<Ref<Object>> weapons;
    Ref<SwordController> swordController;
    Vec3 defaultCom{0, 1.4f, 0};
    std::vector<Ref<ParticleSystem>> boosterEffect;
    int currentlySelectedWeapon = 0;

    // A number outside the model list is clamped into it, with a warning.
    void SwitchWeapon(int weaponId, bool vfx);
    // A number outside the model list is ignored, with a warning.
    void SwitchToWeaponFromBooster(int weaponId);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void SelectLastWeapon();
    void ShowModel(int weaponId);
    void PlayBoosterEffects();

    static inline Ref<WeaponSwitcher> _instance;
    Subscriptions _subscriptions;
};

} // namespace hf::game
