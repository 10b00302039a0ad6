/*
 * Drives the sword with a velocity taken straight from the joystick and switches it between
 * flight, landing and the finish. StartFlying and StopFlying change the active flag, the mass and
 * the hero's state together, while FixedUpdate looks only at the flag. The two collided flags are
 * set when the blade sticks, choose the hero's muscle strength at a landing and are cleared at the
 * next take-off. Mass and physics changes go ahead even when there is no current hero.
 */
#include "game/Player/SwordController.h"

#include "game/Creators/CharacterCreator.h"
#include "game/GameEvents.h"
#include "game/Player/Player.h"
#include "game/Player/RotateHipsForward.h"
#include "game/UI/ShopScreen.h"
#include "game/Weapons/WeaponSound.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ragdoll/RagdollPuppet.h"
#include "engine/ui/JoystickBase.h"

namespace hf::game {

void SwordController::DescribeFields(Binder<SwordController>& binder) {
    binder.Field("damage", &SwordController::damage)
        .Field("moveSpeed", &SwordController::moveSpeed)
        .Field("rb", &SwordController::rb)
        .Field("joystick", &SwordController::joystick)
        .Field("weaponSounds", &SwordController::weaponSounds)
        .Field("audioSource", &SwordController::audioSource)
        .Field("WeaponAudioSource", &SwordController::WeaponAudioSource)
        .Field("com", &SwordController::com);
}

Rigidbody& SwordController::Rb() const { return *rb; }

void SwordController::Awake() {
    _instance = this;
    rb->SetCenterOfMass(com);
}

void SwordController::OnEnable() {
    _subscriptions.Add(GameEvents::RefreshLevel, this, &SwordController::RevealShop);
    _subscriptions.Add(GameEvents::RestartSameLevel, this, &SwordController::RevealShop);
}

void SwordController::OnDisable() { _subscriptions.Clear(); }

void SwordController::FixedUpdate() {
    if (!active) return;
    const Vec2 input = joystick ? joystick->Direction() : Vec2(0);
    // Replaces the velocity outright at each physics step, so nothing gathers from earlier steps
    // and a centred stick sets it to zero. An input of (0.5, 0) at moveSpeed 10 gives (5, 0, 0).
    rb->SetVelocity(Vec3(input.x * moveSpeed, input.y * moveSpeed, 0));
}

void SwordController::StartFlying() {
    // Closes the shop at the first take-off only; RevealShop arms this again at a refresh or
    // restart.
    if (_firstTap) {
        _firstTap = false;
        if (const Ref<ShopScreen> shop = ShopScreen::Instance()) shop->CloseShop();
    }
    active = true;
    // Sticking made the body kinematic, so it has to be released before the joystick velocity can
    // drive it.
    rb->SetKinematic(false);
    rb->SetMass(FlyingMass);
    collided = false;
    collidedWithCube = false;
    // The sticker measures its gate from this time, which lets the blade leave a surface without
    // sticking to it again at once.
    timer = GetTime().time;
    if (Player* player = CharacterCreator::Current()) {
        player->canCollide = false;
        player->HoldSword(Player::Hold::Swinging);
        player->HipsForward().RagdollHips();
    }
    rb->GetObject().SetParent(nullptr, true);  // frees a sword stuck in a flying cube
    GameEvents::StartFlying.Raise();
}

void SwordController::StopFlying() {
    active = false;
    Player* player = CharacterCreator::Current();
    if (player) player->canCollide = true;
    rb->SetMass(LandedMass);
    if (!player) return;
    RagdollPuppet& puppet = player->Puppet();
    // A sword in a cube gets spring 1 and damper 2; any other landing gets 100 and 5.
    puppet.muscleSpring = collidedWithCube ? 1.0f : 100.0f;
    puppet.muscleDamper = collidedWithCube ? 2.0f : 5.0f;
    // Comes last, so the landing mass and muscle values are in place before the hero may stand up.
    player->StandUpIfGrounded();
}

void SwordController::Finish() {
    active = false;
    rb->SetMass(FinishMass);
    Player* player = CharacterCreator::Current();
    if (!player) return;
    RagdollPuppet& puppet = player->Puppet();
    puppet.Resurrect();
    // Spring and damper are both five times the values of a landing away from a cube.
    puppet.muscleSpring = 500;
    puppet.muscleDamper = 25;
}

void SwordController::ResetSwordPosition() { StartRoutine(ResetSwordPositionRoutine()); }

Routine SwordController::ResetSwordPositionRoutine() {
    // The body stays kinematic while it is moved and its motion cleared, and returns to the
    // simulation one frame later.
    rb->SetKinematic(true);
    rb->Teleport(swordStartPosition, Quat(1, 0, 0, 0));
    rb->SetVelocity(Vec3(0));
    rb->SetAngularVelocity(Vec3(0));
    co_await NextFrame();
    rb->SetKinematic(false);
}

void SwordController::GetSpecificSound() {
    // Calls each enabled entry rather than stopping at the first; empty and disabled ones are
    // skipped.
    for (const Ref<WeaponSound>& sound : weaponSounds)
        if (sound && sound->IsActiveAndEnabled()) sound->GetWeaponSound();
}

void SwordController::ChangeCenterOfMass(const Vec3& centre) { rb->SetCenterOfMass(centre); }

void SwordController::RevealShop() {
    _firstTap = true;
    if (const Ref<ShopScreen> shop = ShopScreen::Instance()) shop->RevealShop();
}

} // namespace hf::game
