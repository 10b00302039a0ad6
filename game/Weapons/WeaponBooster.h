#pragma once
// A level pick-up: touched by the hero's body (not the sword) it lends its weapon to the
// sword for the rest of the level and prepares the offer to unlock it. At start it moves
// on to a weapon the player does not own, and hides when five or more are owned.
#include <vector>

#include "engine/core/Component.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {
class AudioSource;
}

namespace hf::game {

class WeaponBooster : public Component {
public:
    static void DescribeFields(Binder<WeaponBooster>& binder);
    static constexpr int FirstWeapon = 1;
    static constexpr int LastWeapon = 5;

    int weaponId = 1;  // weapon number 1-5
    Ref<AudioSource> audioSource;
    std::vector<Ref<Object>> weaponMeshes;  // weapon n is shown by element n - 1
    Ref<Object> child;                      // the visible part, hidden on pick-up
    bool triggered = false;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void MoveToUnownedWeapon();
};

} // namespace hf::game
