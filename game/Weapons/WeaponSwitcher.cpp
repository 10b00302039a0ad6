/*
 * Switches the sword between its models, either for the player's recorded choice or for a booster.
 * SwitchWeapon is the recording path: it frees the sword, resets the collision flags, shows the
 * model and stores the number in GameValues. Start and the refresh and restart events replay that
 * stored number, which is what ends a booster weapon. Both paths meet in ShowModel, which trusts
 * its callers to pass a valid index.
 */
#include "game/Weapons/WeaponSwitcher.h"

#include <algorithm>
#include <string>

#include "game/Creators/CharacterCreator.h"
#include "game/GameEvents.h"
#include "game/Data/GameValues.h"
#include "game/Player/Player.h"
#include "game/Player/SwordController.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ragdoll/RagdollPuppet.h"
#include "engine/scene/ParticleSystem.h"

namespace hf::game {

void WeaponSwitcher::DescribeFields(Binder<WeaponSwitcher>& binder) {
    binder.Field("rb", &WeaponSwitcher::rb)
        .Field("weapons", &WeaponSwitcher::weapons)
        .Field("swordController", &WeaponSwitcher::swordController)
        .Field("defaultCom", &WeaponSwitcher::defaultCom)
        .Field("boosterEffect", &WeaponSwitcher::boosterEffect);
}

void WeaponSwitcher::Awake() { _instance = this; }

void WeaponSwitcher::OnEnable() {
    _subscriptions.Add(GameEvents::RefreshLevel, this, &WeaponSwitcher::SelectLastWeapon);
    _subscriptions.Add(GameEvents::RestartSameLevel, this, &WeaponSwitcher::SelectLastWeapon);
}

void WeaponSwitcher::OnDisable() { _subscriptions.Clear(); }

void WeaponSwitcher::Start() {
    // Still holds the saved number when the model list is empty, because SwitchWeapon then returns
    // before it sets this field.
    currentlySelectedWeapon = GameValues::GetSelectedWeapon();
    SelectLastWeapon();
}

void WeaponSwitcher::SelectLastWeapon() { SwitchWeapon(GameValues::GetSelectedWeapon(), false); }

void WeaponSwitcher::SwitchWeapon(int weaponId, bool vfx) {
    if (weapons.empty()) {
        Log::Warning("WeaponSwitcher: no weapon models to show");
        return;
    }
    // The empty list is turned away first: `last` would be -1, and std::clamp is undefined when
    // its upper bound is below its lower one.
    const int last = static_cast<int>(weapons.size()) - 1;
    if (weaponId < 0 || weaponId > last) {
        // With six models `last` is 5, so 7 becomes 5 and -2 becomes 0. The clamped number is also
        // the one recorded at the end.
        const int clamped = std::clamp(weaponId, 0, last);
        Log::Warning("WeaponSwitcher: weapon " + std::to_string(weaponId) + " has no model; showing " +
                     std::to_string(clamped));
        weaponId = clamped;
    }
    rb->SetKinematic(false);
    rb->GetObject().SetParent(nullptr, true);
    if (Player* player = CharacterCreator::Current()) {
        player->canCollide = true;
        player->Puppet().muscleSpring = 100;
        player->Puppet().muscleDamper = 5;
    }
    ShowModel(weaponId);
    // Must run before currentlySelectedWeapon is overwritten below, or the numbers would always
    // match and nothing would play.
    if (vfx && weaponId != currentlySelectedWeapon) PlayBoosterEffects();
    swordController->collided = false;
    swordController->collidedWithCube = false;
    currentlySelectedWeapon = weaponId;
    GameValues::SetCurrentWeapon(weaponId);
}

void WeaponSwitcher::SwitchToWeaponFromBooster(int weaponId) {
    // An empty list needs no check of its own: its size is 0, so every number is refused here.
    if (weaponId < 0 || weaponId >= static_cast<int>(weapons.size())) {
        Log::Warning("WeaponSwitcher: booster weapon " + std::to_string(weaponId) + " has no model; ignored");
        return;
    }
    rb->SetKinematic(false);
    PlayBoosterEffects();
    ShowModel(weaponId);
}

// Deactivates every model, sets the centre of mass, then activates the one shown.
void WeaponSwitcher::ShowModel(int weaponId) {
    for (const Ref<Object>& model : weapons)
        if (model) model->SetActive(false);
    swordController->Rb().SetCenterOfMass(weaponId == DoubleBladeWeapon ? DoubleBladeCom : defaultCom);
    if (const Ref<Object>& shown = weapons[static_cast<std::size_t>(weaponId)]) shown->SetActive(true);
}

void WeaponSwitcher::PlayBoosterEffects() {
    for (const Ref<ParticleSystem>& effect : boosterEffect)
        if (effect) effect->Play();
}

} // namespace hf::game
