/*
 * Turns contacts on one boss joint into damage, blood and a cut limb. A contact passes the boss's
 * shared time gate first, then goes either to the sword path, which needs the armour off and a
 * living boss, or to the instant-kill path. The boss script owns health and death; this code
 * decides what happens to the limb.
 */
#include "game/Enemies/BossJointController.h"

#include "game/Enemies/Boss.h"
#include "game/Data/GameValues.h"
#include "game/Player/SwordController.h"
#include "game/UI/UIDisabler.h"
#include "engine/assets/Template.h"
#include "engine/core/World.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"

namespace hf::game {

void BossJointController::DescribeFields(Binder<BossJointController>& binder) {
    JointController::DescribeFields(binder);
    binder.Field("armorDetached", &BossJointController::armorDetached);
}

void BossJointController::Awake() { bossScript = GetComponentInParent<Boss>(); }

void BossJointController::OnContactBegin(const Contact& contact) {
    Object* other = contact.otherObject;
    if (!other || !bossScript) return;
    if (GetTime().time - bossScript->timer < HitGate) return;  // the instant-kill layer too
    if (SwordController* sword = other->GetComponent<SwordController>()) {
        if (!armorDetached) return;
        if (!bossScript->isDead) {
            // Read before the hit, because the hit itself may cut the joint. Only the contact that
            // changes it from attached to cut throws the limb, so later hits on a loose limb give
            // no second push.
            const bool attached = Attached();
            if (head) Headshot();
            else Damage(*sword);
            if (attached && !Attached()) KnockOff(contact);
        }
        sword->GetSpecificSound();
        collided = true;
        return;
    }
    if (other->Layer() == InstaKillLayer) InstaKill();
}

// Whatever took the head off counts it once: the boss's own step, or else this one.
void BossJointController::Headshot() {
    StartRoutine(SlowMo());
    // With a count of 3, a boss step that raises it to 4 ends the method below; if a preset
    // detachHead took the head off, it is still 3 and is raised here.
    const int headshotsBefore = GameValues::headshots;
    bossScript->HeadShot();
    if (!bossScript->detachHead) return;
    Bleed();
    DetachJoint(*bossScript);
    if (GameValues::headshots != headshotsBefore) return;
    GameValues::headshots += 1;
    GameValues::headShotReward += Boss::HeadShotReward;
}

void BossJointController::Damage(SwordController& swordController) {
    StartRoutine(SlowMo());
    bossScript->Damage(swordController.damage);
    Bleed();
    DetachJoint(*bossScript);
}

// The limb stays on (its motions locked) but leaves the boss's lists.
void BossJointController::InstaKill() {
    if (bossScript->isDead) return;
    // Freed by hand because the next call takes this body off the boss's list.
    if (rb) rb->SetConstraints(FreezeNone);
    bossScript->RemoveJointFromList(joint.Get(), rb.Get());
    bossScript->Damage(InstaKillDamage);
    Bleed();
}

// An empty joint reference counts as cut, so such a limb is never knocked off.
bool BossJointController::Attached() const { return joint && joint->Enabled(); }

void BossJointController::Bleed() {
    if (UIDisabler::disableBlood || !bloodPrefab) return;
    GetWorld().Instantiate(*bloodPrefab, nullptr, GetTransform().Position(), math::FromEuler(Vec3(90, 0, 0)));
}

} // namespace hf::game
