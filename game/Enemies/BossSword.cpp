/*
 * Passes a boss weapon's contact on to the CollisionDetection of the touched object; contacts
 * count for nothing once the boss is dead or if none is set.
 */
#include "game/Enemies/BossSword.h"

#include "game/Enemies/Boss.h"
#include "game/Player/CollisionDetection.h"
#include "engine/physics/Contact.h"

namespace hf::game {

void BossSword::DescribeFields(Binder<BossSword>& binder) { binder.Field("bossScript", &BossSword::bossScript); }

void BossSword::OnContactBegin(const Contact& contact) {
    if (!contact.otherObject || !bossScript || bossScript->isDead) return;
    if (auto* bodyPart = contact.otherObject->GetComponent<CollisionDetection>()) bodyPart->DoDamage();
}

} // namespace hf::game
