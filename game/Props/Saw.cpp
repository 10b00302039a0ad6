/*
 * Passes each new contact with a hero body part to that part's DoDamage and keeps no state itself.
 */
#include "Props/Saw.h"

#include "Player/CollisionDetection.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Contact.h"

namespace hf::game {

HF_COMPONENT(Saw) {}

void Saw::OnContactBegin(const Contact& contact) {
    if (!contact.otherObject) return;
    if (auto* bodyPart = contact.otherObject->GetComponent<CollisionDetection>()) bodyPart->DoDamage();
}

} // namespace hf::game
