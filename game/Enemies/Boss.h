#pragma once
// A ragdoll enemy whose joints are covered by armour (DetachArmorPart, BossJointController).
// A boss kill counts in the boss tallies (1 boss, 50 reward), never in the regular kill
// tallies; a head hit deals 1 damage instead of killing, and takes the head off only
// once that leaves the boss below zero health (or when the content presets detachHead).
#include "game/Enemies/BaseEnemy.h"

namespace hf::game {

class Boss : public BaseEnemy {
public:
    static constexpr int BossReward = 50;

    bool detachHead = false;  // the head comes off at the next head hit

    void Damage(int damage) override;
    void Kill() override;
    void HeadShot() override;

    static void DescribeFields(Binder<Boss>& binder);
};

} // namespace hf::game
