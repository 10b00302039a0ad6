/*
 * Adds a boss's own death and head-hit steps to the regular enemy's damage: a head hit goes
 * through Damage first, and the health left decides whether the head may come off.
 */
#include "game/Enemies/Boss.h"

#include "game/Data/GameValues.h"
#include "game/Managers/LevelManager.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ragdoll/RagdollPuppet.h"
#include "engine/scene/SkinnedMeshRenderer.h"

namespace hf::game {

void Boss::DescribeFields(Binder<Boss>& binder) {
    BaseEnemy::DescribeFields(binder);
    binder.Field("detachHead", &Boss::detachHead);
}

// A regular enemy's damage step; Kill through the slot is the boss's own.
void Boss::Damage(int damage) { BaseEnemy::Damage(damage); }

void Boss::Kill() {
    // Set before the level list and the kill subscribers are told, so they already see a dead
    // boss.
    isDead = true;
    GoLimp();
    if (meshRenderer) meshRenderer->SetSharedMaterial(grayMaterial);
    GameValues::bosses += 1;
    GameValues::bossesReward += BossReward;
    PlayClip(deathClip);
    if (levelManager) levelManager->RemoveEnemyFromList(this);
    ragdollPuppet->Kill();
    OnKillEnemy();
}

void Boss::HeadShot() {
    Damage(1);
    // Strictly below zero: a hit leaving 0 keeps the head on, one leaving -1 releases it.
    if (health < 0) {
        GameValues::headshots += 1;
        GameValues::headShotReward += HeadShotReward;
        detachHead = true;
    }
    timer = GetTime().time;
}

} // namespace hf::game
