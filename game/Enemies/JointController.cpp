#include "game/Enemies/JointController.h"

#include "game/Enemies/BaseEnemy.h"
#include "game/Player/CollisionDetection.h"
#include "game/Player/SwordController.h"
#include "game/UI/UIDisabler.h"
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
namespace {

// The dead body's blood sprays at one of four slants, drawn uniformly.
constexpr float DeadBloodTilts[] = {-30, -45, -135, -150};

} // namespace

void JointController::DescribeFields(Binder<JointController>& binder) {
    binder.Field("head", &JointController::head)
        .Field("joint", &JointController::joint)
        .Field("rb", &JointController::rb)
        .Field("bloodPrefab", &JointController::bloodPrefab)
        .Field("bloodPrefabDead", &JointController::bloodPrefabDead)
        .Field("enemyScript", &JointController::enemyScript)
        .Field("jointBreak", &JointController::jointBreak)
        .Field("childJoint", &JointController::childJoint)
        .Field("tr", &JointController::tr);
}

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
    BloodInstantiate();
    if (collided || enemyScript->isDead || now - lastHit < HitGate) return;
    DetachJoint();
    if (!enemyScript->isDead) {
        if (head) Headshot();
        else Damage(*sword);
    }
    sword->GetSpecificSound();
    MarkCut();
}

void JointController::MarkCut() {
    if (childJoint) childJoint->collided = true;
    collided = true;
}

void JointController::BloodInstantiate() {
    const float now = GetTime().time;
    if (UIDisabler::disableBlood || now - bloodTimer < BloodInterval) return;
    const bool dead = enemyScript->isDead;
    const std::shared_ptr<Template>& prefab = dead ? bloodPrefabDead : bloodPrefab;
    const Vec3 euler = dead ? Vec3(DeadBloodTilts[GetRandom().Range(0, 4)], 90, -90) : Vec3(90, 0, 0);
    const Vec3 at = tr ? tr->GetTransform().Position() : GetTransform().Position();
    if (prefab) GetWorld().Instantiate(*prefab, nullptr, at, math::FromEuler(euler));
    bloodTimer = now;
}

void JointController::DetachJoint() {
    if (joint) joint->SetLinearMotion(JointMotion::Free, JointMotion::Free, JointMotion::Free);
    if (rb) rb->SetConstraints(FreezeNone);
    enemyScript->RemoveJointFromList(joint.Get(), rb.Get());
    if (jointBreak) jointBreak->Notify();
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

void JointController::InstaKill() {
    if (enemyScript->isDead) return;
    if (rb) rb->SetConstraints(FreezeNone);
    enemyScript->RemoveJointFromList(joint.Get(), rb.Get());
    enemyScript->Damage(InstaKillDamage);
}

Routine JointController::SlowMo() {
    GetTime().timeScale = SlowMotionScale;
    co_await WaitRealSeconds(SlowMotionSeconds);
    GetTime().timeScale = 1;
}

} // namespace hf::game
