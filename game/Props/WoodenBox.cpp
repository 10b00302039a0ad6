/*
 * Contacts are sorted by the component on the other object: the sword knocks and breaks the box, a
 * hero body part just knocks. Breaking turns the intact collider off, frees the prepared pieces
 * and turns their colliders on, while the knocks pass through one time gate.
 */
#include "game/Props/WoodenBox.h"

#include "game/Managers/LevelManager.h"
#include "game/Managers/SoundManager.h"
#include "game/Player/CollisionDetection.h"
#include "game/Player/SwordController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"

namespace hf::game {

void WoodenBox::DescribeFields(Binder<WoodenBox>& binder) {
    binder.Field("soundDelay", &WoodenBox::soundDelay)
        .Field("audioSource", &WoodenBox::audioSource)
        .Field("audioClips", &WoodenBox::audioClips)
        .Field("childs", &WoodenBox::childs)
        .Field("colliders", &WoodenBox::colliders)
        .Field("collider", &WoodenBox::collider);
}

// levelManager is looked up here rather than bound, and may stay empty.
void WoodenBox::Awake() { levelManager = GetComponentInParent<LevelManager>(); }

void WoodenBox::OnContactBegin(const Contact& contact) {
    const Object* other = contact.otherObject;
    if (!other) return;
    if (other->GetComponent<SwordController>()) {
        PlaySound();
        Break();
    }
    if (other->GetComponent<CollisionDetection>()) PlaySound();
}

void WoodenBox::Break() {
    if (collider) collider->SetEnabled(false);
    // Without a level manager the pieces still come loose but keep their present parent.
    Object* looseParts = levelManager ? &levelManager->LooseParts() : nullptr;
    for (const Ref<Rigidbody>& piece : childs) {
        if (!piece) continue;
        piece->SetKinematic(false);
        // Moved out from under the box, so the pieces no longer follow its transform or share its
        // lifetime as children.
        if (looseParts) piece->GetObject().SetParent(looseParts, true);
    }
    for (const Ref<Collider>& part : colliders)
        if (part) part->SetEnabled(true);
}

void WoodenBox::PlaySound() {
    const float now = GetTime().time;
    if (now - _timer < soundDelay) return;
    _timer = now;
    // Gives 0 or 1. With a single clip in the list, a draw of 1 is silent although the gate has
    // restarted.
    const int clip = GetRandom().Range(0, 2);
    if (SoundManager::SoundOn() && audioSource && clip < static_cast<int>(audioClips.size()))
        audioSource->Play(audioClips[clip]);
}

} // namespace hf::game
