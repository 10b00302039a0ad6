/*
 * Turns contacts on a limb into blood, a cut and damage to the owning enemy. An accepted sword hit
 * pushes the limb, detaches it, reports the damage or head shot, and finally marks the limb cut.
 * The enemy's timer and isDead are shared by its limbs, while collided and bloodTimer belong to
 * one limb. The protected steps are reused by BossJointController, which orders them differently.
 */
#include "game/Enemies/JointController.h"

#include <algorithm>

#include "game/Enemies/BaseEnemy.h"
#include "game/Enemies/BossJointController.h"
#include "game/Player/CollisionDetection.h"
#include "game/Player/SwordController.h"
#include "game/UI/UIDisabler.h"
#include "game/Utility/GameTimeScale.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ragdoll/JointBreakNotifier.h"
#include "engine/ragdoll/RagdollPuppet.h"

namespace hf::game {

template <class T>
void JointController::DescribeFields(Binder<T>& binder) {
    // With the boss type as T, &T::head still has type bool JointController::*, so each field type
    // is spelled out rather than left to deduction.
    binder.template Field<bool>("head", &T::head)
        .template Field<Ref<ConfigurableJoint>>("joint", &T::joint)
        .template Field<Ref<Rigidbody>>("rb", &T::rb)
        .template Field<std::shared_ptr<Template>>("bloodPrefab", &T::bloodPrefab)
        .template Field<std::shared_ptr<Template>>("bloodPrefabDead", &T::bloodPrefabDead)
        .template Field<Ref<BaseEnemy>>("enemyScript", &T::enemyScript)
        .template Field<Ref<JointBreakNotifier>>("jointBreak", &T::jointBreak)
        .template Field<Ref<JointController>>("childJoint", &T::childJoint)
        .template Field<Ref<Object>>("tr", &T::tr);
}

// The template's body is visible only in this source file, so registrations elsewhere need these
// two instantiations to link.
template void JointController::DescribeFields<JointController>(Binder<JointController>&);
template void JointController::DescribeFields<BossJointController>(Binder<BossJointController>&);

namespace {

// The dead body's blood sprays at one of four slants, drawn uniformly.
constexpr float DeadBloodTilts[] = {-30, -45, -135, -150};

} // namespace

void JointController::Awake() { enemyScript = GetComponentInParent<BaseEnemy>(); }

void JointController::OnContactBegin(const Contact& contact) {
    Object* other = contact.otherObject;
    if (!other || !enemyScript) return;
    SwordController* sword = other->GetComponent<SwordController>();
    if (sword || other->GetComponent<CollisionDetection>()) enemyScript->StartMoving();
    if (!sword) {
        if (other->Layer() == InstaKillLayer) InstaKill();
        return;
    }
    const float now = GetTime().time;
    const float lastHit = enemyScript->timer;
    // Comes before the gate, so cut limbs and dead enemies still bleed, held back only by the
    // blood interval.
    BloodInstantiate();
    // The gate counts game time. Slow motion passes only 0.2 game seconds in its 1 real second, so
    // with no other hits 0.5 takes about 1.3 real seconds.
    if (collided || enemyScript->isDead || now - lastHit < HitGate) return;
    // Must precede DetachJoint, which destroys the joint that KnockOff reads to find the stump.
    KnockOff(contact);
    DetachJoint(*enemyScript);
    if (!enemyScript->isDead) {
        if (head) Headshot();
        else Damage(*sword);
    }
    sword->GetSpecificSound();
    MarkCut();
}

void JointController::MarkCut() {
    // The limb below goes with this one, so it is marked too and later sword hits on it are
    // refused. The mark reaches one level, not the child's own childJoint.
    if (childJoint) childJoint->collided = true;
    collided = true;
}

void JointController::BloodInstantiate() {
    const float now = GetTime().time;
    // bloodTimer starts at 0, so no blood appears before game time 0.3.
    if (UIDisabler::disableBlood || now - bloodTimer < BloodInterval) return;
    const bool dead = enemyScript->isDead;
    const std::shared_ptr<Template>& prefab = dead ? bloodPrefabDead : bloodPrefab;
    const Vec3 euler = dead ? Vec3(DeadBloodTilts[GetRandom().Range(0, 4)], 90, -90) : Vec3(90, 0, 0);
    const Vec3 at = tr ? tr->GetTransform().Position() : GetTransform().Position();
    if (prefab) GetWorld().Instantiate(*prefab, nullptr, at, math::FromEuler(euler));
    bloodTimer = now;
}

void JointController::DetachJoint(BaseEnemy& owner) {
    if (rb) {
        rb->SetConstraints(FreezeNone);
        // Only ever raises the drag: 0.05 becomes 3, while 5 stays 5.
        rb->SetAngularDrag(std::max(rb->AngularDrag(), LooseAngularDrag));
    }
    // Runs while the joint still exists, since the enemy's lists are searched by these pointers.
    owner.RemoveJointFromList(joint.Get(), rb.Get());
    if (jointBreak) jointBreak->Notify();
    // The joint goes altogether: with only its linear motions freed, its angular limits
    // would still tie the limb's turn to the body, an invisible joint dragging it along.
    if (ConfigurableJoint* cut = joint.Get()) {
        cut->SetEnabled(false);
        GetWorld().Destroy(*cut);
    }
}

void JointController::KnockOff(const Contact& contact) {
    if (!rb) return;
    // Off the stump and along the blade's blow, less any part of the blow that would
    // drive the limb back into the stump (a cut from above the head).
    const Rigidbody* stump = joint ? joint->ConnectedBody() : nullptr;
    const Vec3 fromStump = stump ? rb->WorldCenterOfMass() - stump->WorldCenterOfMass() : Vec3(0);
    const Vec3 offStump = glm::length(fromStump) > 0 ? glm::normalize(fromStump) : Vec3(0);
    // With offStump (0, 1, 0), a normal of (0, -1, 0) has dot -1 and cancels to zero, leaving a
    // push straight off the stump. A normal of (1, 0, 0) has dot 0 and is kept whole, giving a
    // diagonal push.
    const Vec3 blow = contact.normal - std::min(0.0f, glm::dot(contact.normal, offStump)) * offStump;
    const Vec3 away = offStump + blow;
    // Scaling by mass makes the added speed 2.5 for light and heavy limbs alike. A zero direction
    // is skipped because it cannot be normalized.
    if (glm::length(away) > 0) rb->AddImpulse(glm::normalize(away) * (rb->Mass() * KnockOffSpeed));
}

void JointController::Headshot() {
    StartRoutine(SlowMo());
    enemyScript->HeadShot();
    enemyScript->isDead = true;
}

void JointController::Damage(SwordController& swordController) {
    StartRoutine(SlowMo());
    enemyScript->Damage(swordController.damage);
}

// The limb is neither marked cut nor loses its joint, so each further contact deals 50 until the
// enemy is dead.
void JointController::InstaKill() {
    if (enemyScript->isDead) return;
    if (rb) rb->SetConstraints(FreezeNone);
    enemyScript->RemoveJointFromList(joint.Get(), rb.Get());
    enemyScript->Damage(InstaKillDamage);
}

// Runs do not extend each other: with hits on two enemies at 0 and 0.6 real seconds, the first run
// restores normal speed at 1.0, not 1.6.
Routine JointController::SlowMo() {
    GameTimeScale::Set(GetTime(), SlowMotionScale);
    co_await WaitRealSeconds(SlowMotionSeconds);
    GameTimeScale::Set(GetTime(), 1);
}

} // namespace hf::game
