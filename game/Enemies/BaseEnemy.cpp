/*
 * Runs an enemy's life from standing ragdoll to limp body. Start revives and pins the puppet; hits
 * lower the health and call Kill when it reaches zero, while a head shot calls Kill directly. Kill
 * frees and tips the bodies, books the reward in GameValues, takes the enemy off the level's list
 * and raises OnKill. The rbs list is shared by all the physics steps, and its first entry serves
 * as the main body for impulses and direction.
 */
#include "game/Enemies/BaseEnemy.h"

#include <algorithm>

#include "game/Enemies/Boss.h"
#include "game/Enemies/HealthBar.h"
#include "game/Data/GameValues.h"
#include "game/Haptic.h"
#include "game/Managers/LevelManager.h"
#include "game/Managers/SoundManager.h"
#include "game/Player/SwordController.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Material.h"
#include "engine/ragdoll/RagdollPuppet.h"
#include "engine/scene/SkinnedMeshRenderer.h"

namespace hf::game {

// Binds through T rather than BaseEnemy, so a derived class can bind these fields with a binder of
// its own type.
template <class T>
void BaseEnemy::DescribeFields(Binder<T>& binder) {
    binder.template Field<int>("softCurrency", &T::softCurrency)
        .template Field<int>("health", &T::health)
        .template Field<Ref<RagdollPuppet>>("ragdollPuppet", &T::ragdollPuppet)
        .template Field<Ref<LevelManager>>("levelManager", &T::levelManager)
        .template Field<Ref<HealthBar>>("healthBar", &T::healthBar)
        .template Field<std::shared_ptr<Material>>("grayMaterial", &T::grayMaterial)
        .template Field<Ref<SkinnedMeshRenderer>>("meshRenderer", &T::meshRenderer)
        .template Field<std::shared_ptr<AudioClip>>("weeeClip", &T::weeeClip)
        .template Field<std::shared_ptr<AudioClip>>("damageClip", &T::damageClip)
        .template Field<std::shared_ptr<AudioClip>>("deathClip", &T::deathClip)
        .template Field<Ref<AudioSource>>("audioSource", &T::audioSource)
        .template Field<std::vector<Ref<ConfigurableJoint>>>("joints", &T::joints)
        .template Field<std::vector<Ref<Rigidbody>>>("rbs", &T::rbs);
}

// The template body is visible only in this source file, so each type that binds these fields
// needs an instantiation here, or linking fails.
template void BaseEnemy::DescribeFields<BaseEnemy>(Binder<BaseEnemy>&);
template void BaseEnemy::DescribeFields<Boss>(Binder<Boss>&);

void BaseEnemy::Awake() {
    // Replaces a level manager bound from content with the one found among the parents.
    levelManager = GetComponentInParent<LevelManager>();
    // Taken once the content value is in place; the health bar later shows the current health
    // against it.
    startingHealth = health;
}

void BaseEnemy::Start() {
    ragdollPuppet->Resurrect();
    StartMoving();
}

void BaseEnemy::StartMoving() { ragdollPuppet->pinWeight = PinWeight; }

void BaseEnemy::Damage(int damage) {
    health -= SwordController::GodMode ? damage * GodModeFactor : damage;
    if (healthBar) healthBar->UpdateHealthBar(static_cast<float>(health), static_cast<float>(startingHealth), BarHideDelay);
    Haptic::Medium();
    if (health <= 0) {
        Kill();
        // Set after Kill returns, so OnKill handlers run before this assignment. The check further
        // down keeps the damage sound from following the death sound.
        isDead = true;
    }
    PushUp();
    timer = GetTime().time;
    if (!isDead) PlayClip(damageClip);
}

void BaseEnemy::Kill() {
    // Comes before the puppet is killed, so the fall is worked out from the velocities the body
    // still has.
    GoLimp();
    if (meshRenderer) meshRenderer->SetSharedMaterial(grayMaterial);
    GameValues::kills += 1;
    GameValues::softCurrency = PlayerData::ClampedSum(GameValues::softCurrency, softCurrency);
    PlayClip(deathClip);
    // The tallies and the level's list are up to date before OnKillEnemy runs the handlers.
    if (levelManager) levelManager->RemoveEnemyFromList(this);
    ragdollPuppet->Kill();
    ragdollPuppet->muscleWeight = 0;
    OnKillEnemy();
}

void BaseEnemy::HeadShot() {
    GameValues::headshots += 1;
    GameValues::headShotReward += HeadShotReward;
    if (healthBar) healthBar->DisableHealthBar();
    Haptic::Medium();
    // Kills whatever health is left; the health value itself is not changed.
    Kill();
}

void BaseEnemy::BarrelDamage(int damage) {
    // Only the first barrel hit counts for an enemy, even if it survives it. The GodMode factor
    // does not apply here.
    if (isDead || gotBarrelDamage) return;
    gotBarrelDamage = true;
    health -= damage;
    if (healthBar) healthBar->UpdateHealthBar(static_cast<float>(health), static_cast<float>(startingHealth), BarHideDelay);
    if (health <= 0) {
        Kill();
        isDead = true;
    }
    PushUp();
    PlayClip(weeeClip);
}

void BaseEnemy::RemoveJointFromList(ConfigurableJoint* joint, Rigidbody* rigidbody) {
    // A severed limb's body leaves the list so that GoLimp and TipOver no longer act on it. This
    // happens even when the joint is null, in which case nothing is reparented.
    if (auto it = std::find(rbs.begin(), rbs.end(), Ref<Rigidbody>(rigidbody)); rigidbody && it != rbs.end()) rbs.erase(it);
    if (!joint) return;
    if (auto it = std::find(joints.begin(), joints.end(), Ref<ConfigurableJoint>(joint)); it != joints.end()) joints.erase(it);
    // Under the level either way, so the limb goes when the level does.
    if (levelManager) joint->GetObject().SetParent(&levelManager->LooseParts(), true);
}

void BaseEnemy::GoLimp() {
    for (const Ref<Rigidbody>& body : rbs)
        if (body) body->SetConstraints(FreezeNone);
    TipOver();
}

// Straight legs at their knee limits would hold a dead body balanced upright: the
// whole body is set turning over its lowest part, the way it already moves, so it falls.
void BaseEnemy::TipOver() {
    // The first body gives the direction of the fall and the starting pivot, so without it no turn
    // is applied.
    if (rbs.empty() || !rbs.front()) return;
    Vec3 pivot = rbs.front()->Position();
    for (const Ref<Rigidbody>& body : rbs)
        if (body && body->Position().y < pivot.y) pivot = body->Position();
    // A positive turn about z carries the top toward -x.
    const Vec3 turn(0, 0, rbs.front()->Velocity().x < 0 ? DeathTipSpeed : -DeathTipSpeed);
    for (const Ref<Rigidbody>& body : rbs) {
        if (!body) continue;
        // Adds the velocity of a rigid turn about the pivot, so the parts move together instead of
        // pulling at their joints. Moving toward -x, the turn is +DeathTipSpeed about z, and a
        // body one unit above the pivot gains DeathTipSpeed toward -x. The pivot body itself gains
        // none.
        body->SetVelocity(body->Velocity() + glm::cross(turn, body->Position() - pivot));
        body->SetAngularVelocity(body->AngularVelocity() + turn);
    }
}

void BaseEnemy::OnKillEnemy() {
    if (OnKill.HasHandlers()) OnKill.Raise(*this);
}

void BaseEnemy::PlayClip(const std::shared_ptr<AudioClip>& clip) {
    if (SoundManager::SoundOn() && audioSource && clip) audioSource->Play(clip);
}

void BaseEnemy::PushUp() {
    // Pushes only the first body; with an empty list or a lost first body nothing happens.
    if (!rbs.empty() && rbs.front()) rbs.front()->AddImpulse(Vec3(0, 1, 0) * HitImpulse);
}

} // namespace hf::game
