/*
 * Runs the hero's life cycle by setting the puppet, hips, sword hinge and animation together for
 * each state. Start stands him up and ties his hand to the sword; hits then arrive from the body
 * parts through Damage, which may end in Kill. The flags isDead and finished both shut out further
 * damage, and ResetPlayer clears them for the next try. Standing up is refused while he is dead or
 * the blade is stuck, so landing code may call it freely.
 */
#include "game/Player/Player.h"

#include <string>

#include "game/Creators/CharacterCreator.h"
#include "game/Enemies/HealthBar.h"
#include "game/GameEvents.h"
#include "game/Haptic.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/SoundManager.h"
#include "game/Player/CollisionDetection.h"
#include "game/Player/PlayerAnimations.h"
#include "game/Player/PlayerAnimator.h"
#include "game/Player/RotateHipsForward.h"
#include "game/Player/SwordController.h"
#include "game/UI/UIDisabler.h"
#include "game/Utility/GameTimeScale.h"
#include "game/Utility/RandomClip.h"
#include "game/Weapons/WeaponSwitcher.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ragdoll/RagdollPuppet.h"
#include "engine/scene/Material.h"
#include "engine/scene/SkinnedMeshRenderer.h"

namespace hf::game {

namespace {
constexpr float BloodInterval = 0.2f;  // game seconds between blood effects
constexpr float PlayerBarHideDelay = 1.0f;  // real seconds
// The standing hand's hold on the hilt: turns the sword back in line with the forearm at
// this share of the angle per second, with at most this torque (a 1 kg sword held level
// pulls with 14 N m).
constexpr float GripRate = 10;
constexpr float GripTorque = 30;
constexpr float HangingFriction = 0.6f;  // N m
}

void Player::DescribeFields(Binder<Player>& binder) {
    binder.Field("health", &Player::health)
        .Field("puppet", &Player::puppet)
        .Field("playerAnimator", &Player::playerAnimator)
        .Field("audioSource", &Player::audioSource)
        .Field("rotateHips", &Player::rotateHips)
        .Field("weaponJoint", &Player::weaponJoint)
        .Field("audioClips", &Player::audioClips)
        .Field("healthBar", &Player::healthBar)
        .Field("colliders", &Player::colliders)
        .Field("bloodPrefab", &Player::bloodPrefab)
        .Field("meshRenderer", &Player::meshRenderer)
        .Field("defaultMaterial", &Player::defaultMaterial)
        .Field("grayMaterial", &Player::grayMaterial);
}

// These accessors dereference without a test, so the content must have filled the fields before
// anyone calls them.
RagdollPuppet& Player::Puppet() const { return *puppet; }
PlayerAnimator& Player::GetPlayerAnimator() const { return *playerAnimator; }
RotateHipsForward& Player::HipsForward() const { return *rotateHips; }
Object& Player::CameraFollowTarget() const { return playerAnimator->GetObject(); }

float Player::Now() const { return GetTime().time; }

void Player::Awake() {
    // Taken before any hit can lower health: this is the value a reset restores and the full mark
    // of the health bar.
    startingHealth = health;
    for (const Ref<Collider>& collider : colliders)
        if (collider) collider->GetObject().AddComponent<CollisionDetection>();
}

void Player::OnEnable() {
    _subscriptions.Add(GameEvents::RefreshLevel, this, &Player::ResetPlayer);
    _subscriptions.Add(GameEvents::RestartSameLevel, this, &Player::ResetPlayer);
    // The victory pose waits for FinishAnimation; Deactivate only stops damage.
    _subscriptions.Add(GameEvents::FinishAnimation, this, &Player::Win);
    _subscriptions.Add(GameEvents::Deactivate, this, &Player::DisableDamage);
}

void Player::OnDisable() { _subscriptions.Clear(); }

void Player::Start() {
    Resurrect();
    Ref<SwordController> sword = SwordController::Instance();
    if (!sword) {
        Log::Warning("Player: there is no sword to hang from");
        return;
    }
    // The sword is sent to its start pose before the hinge is connected to it.
    sword->ResetSwordPosition();
    weaponJoint->SetConnectedBody(&sword->Rb());
    // Authored switched off: until the sword is known it would hold the hand to the world.
    weaponJoint->SetEnabled(true);
}

void Player::Resurrect() {
    if (isDead) return;
    // A stuck blade still carries the hero, so he goes on hanging and does not take a standing
    // pose in the air.
    if (const Ref<SwordController> sword = SwordController::Instance(); sword && (sword->collidedWithCube || sword->collided))
        return;
    puppet->SetState(PuppetState::Alive);
    puppet->muscleWeight = 1;
    rotateHips->StaticHips();
    HoldSword(Hold::Firm);
    // The draw gives 0, 1 or 2, so the trigger is Idle1, Idle2 or Idle3.
    const int pose = GetRandom().Range(0, 3) + 1;
    playerAnimator->ChangeAnimation(PlayerAnimations::Idle + std::to_string(pose));
}

void Player::StandUpIfGrounded() {
    if (isDead || health <= 0) return;  // a killing hit lands the sword before the hero counts as dead
    for (const Ref<Collider>& collider : colliders) {
        const CollisionDetection* part = collider ? collider->GetObject().GetComponent<CollisionDetection>() : nullptr;
        // One resting part is enough. Stopping here matters, because each Resurrect starts another
        // straightening run of the hips and draws a new pose.
        if (part && part->TouchesGround()) {
            Resurrect();
            return;
        }
    }
}

void Player::HoldSword(Hold hold) {
    // Kept because Kill chooses the dead hero's grip by the hold he had.
    _hold = hold;
    weaponJoint->SetLimits(hold != Hold::Hanging, weaponJoint->minAngle, weaponJoint->maxAngle);
    // A drive that asks for no turning at all is friction in the hand: the swing dies out.
    if (hold == Hold::Firm) weaponJoint->SetAngularDrive(Quat(1, 0, 0, 0), GripRate, GripTorque);
    else if (hold == Hold::Hanging) weaponJoint->SetAngularDrive(Quat(1, 0, 0, 0), 0, HangingFriction);
    else weaponJoint->ClearAngularDrive();
}

void Player::GetWeaponFromBooster(int weaponId) {
    if (Ref<WeaponSwitcher> switcher = WeaponSwitcher::Instance()) switcher->SwitchToWeaponFromBooster(weaponId);
}

// The order of the tests matters: god mode stops everything, blood included, while a dead or
// finished hero still bleeds but loses no health. With timeToTrigger 1, a hit accepted at 10.0 s
// makes one at 10.6 s cost nothing, and one at 11.5 s counts again. A refused hit leaves the timer
// alone, so constant contact cannot put off the next loss.
void Player::Damage(int damage, CollisionDetection& part, float timeToTrigger) {
    if (SwordController::GodMode) return;
    BloodInstantiate(part.GetTransform().Position());
    if (isDead || finished) return;
    if (Now() - timer < timeToTrigger) return;
    health -= damage;
    if (health <= 0) {
        Kill();
        isDead = true;
    }
    if (healthBar) healthBar->UpdateHealthBar(static_cast<float>(health), static_cast<float>(startingHealth), PlayerBarHideDelay);
    timer = Now();
    // Silent after a killing hit, since isDead is set by then and Kill has already played its
    // clip.
    PlayRandomClip();
}

void Player::PlayRandomClip() {
    std::shared_ptr<AudioClip> clip = RandomClip::Draw(GetRandom(), audioClips);
    if (clip && SoundManager::SoundOn() && !isDead && audioSource) audioSource->Play(std::move(clip));
}

// Blood has its own timer, apart from the damage one, so several effects can appear between two
// losses of health. The haptic pulse shares this limit and is given only while the hero lives.
void Player::BloodInstantiate(const Vec3& position) {
    if (UIDisabler::disableBlood) return;
    if (Now() - bloodTimer < BloodInterval) return;
    if (bloodPrefab) GetWorld().Instantiate(*bloodPrefab, nullptr, position, math::FromEuler(Vec3(90, 0, 0)));
    if (!isDead) Haptic::Medium();
    bloodTimer = Now();
}

void Player::Kill() {
    // Listeners run while isDead is still false, so they must not rely on that flag to recognise
    // the death.
    GameEvents::Fail.Raise();
    GameManager::isWon = false;  // the level-end gate then restarts this level
    puppet->muscleWeight = 0;
    if (_hold == Hold::Firm) HoldSword(Hold::Swinging);  // a hero killed hanging hangs on
    if (meshRenderer) meshRenderer->SetSharedMaterial(grayMaterial);
    if (Ref<SwordController> sword = SwordController::Instance()) sword->StopFlying();
    PlayRandomClip();
    // Set after the clip, because PlayRandomClip stays silent for a dead hero.
    isDead = true;
}

void Player::ResetPlayer() {
    finished = false;
    puppet->SetState(PuppetState::Alive);
    // Brings game time back to normal speed if something had changed it.
    GameTimeScale::Set(GetTime(), 1);
    health = startingHealth;
    if (healthBar) {
        healthBar->UpdateHealthBar(static_cast<float>(startingHealth), static_cast<float>(startingHealth), PlayerBarHideDelay);
        healthBar->ResetHealthBar();
    }
    isDead = false;
    // A reset uses the first idle pose, not a drawn one.
    playerAnimator->ChangeAnimation(std::string(PlayerAnimations::Idle) + "1");
    if (meshRenderer) meshRenderer->SetSharedMaterial(defaultMaterial);
}

void Player::Win() {
    // Set first, so a hit during the victory pose takes no health.
    finished = true;
    if (Ref<SwordController> sword = SwordController::Instance()) sword->Finish();
    HoldSword(Hold::Firm);
    playerAnimator->ChangeAnimation(PlayerAnimations::Victory);
}

// Shares the flag with Win but leaves pose and sword alone; ResetPlayer lifts it.
void Player::DisableDamage() { finished = true; }

} // namespace hf::game
