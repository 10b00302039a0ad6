/*
 * A hero body part entering the trigger sets a latch and runs the pick-up, which informs listeners
 * first, then changes the visuals and the level manager's state, and plays the sound last.
 */
#include "game/Props/FloatingKey.h"

#include "game/GameEvents.h"
#include "game/Managers/LevelManager.h"
#include "game/Managers/SoundManager.h"
#include "game/Player/CollisionDetection.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"

namespace hf::game {

void FloatingKey::DescribeFields(Binder<FloatingKey>& binder) {
    binder.Field("sphereCollider", &FloatingKey::sphereCollider)
        .Field("key", &FloatingKey::key)
        .Field("keyPickUpEffect", &FloatingKey::keyPickUpEffect)
        .Field("audioSource", &FloatingKey::audioSource);
}

void FloatingKey::OnTriggerEnter(Collider& other) {
    if (triggered || !other.GetObject().GetComponent<CollisionDetection>()) return;
    // The hero has several body parts, so the latch keeps a second one from taking the key again.
    triggered = true;
    PickUpKey();
}

void FloatingKey::PickUpKey() {
    if (onPickUp.HasHandlers()) onPickUp.Raise(*this);
    GameEvents::PickedUpKey.Raise();
    if (key) key->SetActive(false);
    if (keyPickUpEffect) keyPickUpEffect->SetActive(true);
    if (LevelManager* manager = GetComponentInParent<LevelManager>()) {
        // Cleared before CheckEnemiesList, because the manager reads the empty reference as the
        // key being taken.
        manager->floatingKey = nullptr;
        manager->CheckEnemiesList();
    }
    if (SoundManager::SoundOn() && audioSource) audioSource->Play();
}

} // namespace hf::game
