/*
 * Turns the first accepted sword contact into a loose armour piece, then opens the joint beneath
 * after a delay. _collided marks the piece as knocked off and lets its landing sound play;
 * armorTimer lives on the boss, so its pieces share one gate.
 */
#include "game/Enemies/DetachArmorPart.h"

#include "game/Enemies/Boss.h"
#include "game/Enemies/BossJointController.h"
#include "game/Managers/LevelManager.h"
#include "game/Managers/SoundManager.h"
#include "game/Player/CollisionDetection.h"
#include "game/Player/SwordController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Renderer.h"

namespace hf::game {

void DetachArmorPart::DescribeFields(Binder<DetachArmorPart>& binder) {
    binder.Field("audioClips", &DetachArmorPart::audioClips)
        .Field("audioSource", &DetachArmorPart::audioSource)
        .Field("bossJointController", &DetachArmorPart::bossJointController)
        .Field("bossScript", &DetachArmorPart::bossScript)
        .Field("meshRenderer", &DetachArmorPart::meshRenderer)
        .Field("skinnedMeshRenderer", &DetachArmorPart::skinnedMeshRenderer);
}

void DetachArmorPart::Awake() { levelManager = GetComponentInParent<LevelManager>(); }

void DetachArmorPart::OnContactBegin(const Contact& contact) {
    Object* other = contact.otherObject;
    if (!other) return;
    const int layer = other->Layer();
    if (layer == CollisionDetection::GroundLayer || layer == CollisionDetection::PlatformLayer) {
        if (_collidedWithGround) return;
        // Ground touched while the piece is still worn does not use up the landing sound.
        if (_collided) {
            _collidedWithGround = true;
            // The upper bound is exclusive, so this draws 0 or 1. With a single clip, a draw of 1
            // stays silent, and the landing is spent all the same.
            const int clip = GetRandom().Range(0, 2);
            if (SoundManager::SoundOn() && audioSource && clip < static_cast<int>(audioClips.size()))
                audioSource->Play(audioClips[clip]);
        }
    }
    if (_collided || !other->GetComponent<SwordController>() || !bossScript) return;
    // If one piece came off at 10.0, a touch on another at 10.3 is ignored and one at 10.5 is
    // accepted.
    if (GetTime().time - bossScript->armorTimer < KnockGate) return;
    KnockOff();
}

void DetachArmorPart::KnockOff() {
    // Set first so that further sword contacts cannot add a second body or start another wait. The
    // caller has already checked bossScript, which is used below without a test.
    _collided = true;
    if (levelManager) GetObject().SetParent(&levelManager->LooseParts(), true);
    if (meshRenderer) meshRenderer->SetEnabled(true);
    if (skinnedMeshRenderer) skinnedMeshRenderer->SetEnabled(false);
    Rigidbody& body = GetObject().AddComponent<Rigidbody>();
    body.AddImpulse(GetTransform().Up() * KnockImpulse);
    bossScript->armorTimer = GetTime().time;
    StartRoutine(Wait());
}

// Until this ends the joint still refuses the sword, so the blow that removed the armour cannot
// cut the limb at once.
Routine DetachArmorPart::Wait() {
    co_await WaitRealSeconds(OpenDelay);
    if (bossJointController) bossJointController->armorDetached = true;
}

} // namespace hf::game
