#pragma once
// On each joint of a boss. The sword does nothing here until the armour piece over the
// joint is off (armorDetached); then every accepted hit slows time, damages the boss
// (or head-shots it on the head) and cuts the joint it lands on. The instant-kill layer
// deals 50 armour or not. Nothing within 0.5 s of game time of the boss's last accepted
// hit; a cut limb may be hit again and again. On a dead boss the sword only sounds.
#include "game/Enemies/JointController.h"

namespace hf::game {

class Boss;

class BossJointController : public JointController {
public:
    bool armorDetached = false;  // the armour over this joint is off

    void OnContactBegin(const Contact& contact) override;

    static void DescribeFields(Binder<BossJointController>& binder);

protected:
    void Awake() override;

private:
    void Headshot();
    void Damage(SwordController& swordController);
    void InstaKill();
    void Bleed();
    bool Attached() const;  // the joint has not been cut yet

    Ref<Boss> bossScript;
};

} // namespace hf::game
