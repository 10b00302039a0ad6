/*
 * Hands a touching hero body part its damage through DoDamage, with no timer or latch here.
 */
#include "game/Props/Spikes.h"

#include "game/Player/CollisionDetection.h"
#include "engine/physics/Contact.h"

namespace hf::game {

void Spikes::OnContactBegin(const Contact& contact) {
    if (!contact.otherObject) return;
    if (auto* bodyPart = contact.otherObject->GetComponent<CollisionDetection>()) bodyPart->DoDamage();
}

} // namespace hf::game
