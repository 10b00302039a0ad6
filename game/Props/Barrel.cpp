/*
 * Blows up once, at the first contact with an object that carries a SwordController. Explode swaps
 * the whole mesh for the broken pieces, starts the effects and calls Blast, which finds the
 * colliders in range and passes damage, push and glass breaking on to their owners. The mesh,
 * effect and sound references are optional, and a missing one skips just its own step.
 */
#include "game/Props/Barrel.h"

#include "game/Enemies/BaseEnemy.h"
#include "game/Haptic.h"
#include "game/Managers/SoundManager.h"
#include "game/Player/SwordController.h"
#include "game/Props/GlassWall.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace hf::game {

void Barrel::DescribeFields(Binder<Barrel>& binder) {
    binder.Field("animator", &Barrel::animator)
        .Field("rb", &Barrel::rb)
        .Field("audioSource", &Barrel::audioSource)
        .Field("oneMesh", &Barrel::oneMesh)
        .Field("multipleMeshes", &Barrel::multipleMeshes)
        .Field("explosionVFX", &Barrel::explosionVFX)
        .Field("collider", &Barrel::collider)
        .Field("defaultLayer", &Barrel::defaultLayer);
}

void Barrel::OnContactBegin(const Contact& contact) {
    if (_exploded || !contact.otherObject || !contact.otherObject->GetComponent<SwordController>()) return;
    // Set before the explosion starts, so any further contact returns at the test above.
    _exploded = true;
    Explode();
}

void Barrel::Explode() {
    // Goes off before Blast, so the overlap query runs with the barrel's own collider disabled.
    if (collider) collider->SetEnabled(false);
    if (oneMesh) oneMesh->SetActive(false);
    if (multipleMeshes) multipleMeshes->SetActive(true);
    if (animator) animator->SetTrigger("Explosion");
    if (explosionVFX) explosionVFX->SetActive(true);
    Blast();
    if (rb) StartRoutine(Kostyl());
    Haptic::Heavy();
    if (SoundManager::SoundOn() && audioSource) audioSource->Play();
}

// The blast mask's number doubles as the upwards modifier: a centre that far below
// throws bodies almost straight up. A body is pushed once for each of its colliders in
// range; an enemy takes the blast's damage once whatever it has in range.
void Barrel::Blast() {
    const Vec3 centre = GetTransform().Position();
    Collider* found[MaxColliders] = {};
    // The fixed array limits a blast to MaxColliders colliders; those beyond it are not affected.
    const int count = Physics::OverlapSphere(GetWorld(), centre, radius, found, MaxColliders,
                                             static_cast<std::uint32_t>(defaultLayer));
    const float upwardsModifier = static_cast<float>(defaultLayer);
    for (int i = 0; i < count; ++i) {
        Rigidbody* body = found[i]->AttachedRigidbody();
        // Scenery without a body cannot be pushed, but the glass pass below still looks at it.
        if (!body) continue;
        if (BaseEnemy* enemy = body->GetComponentInParent<BaseEnemy>()) enemy->BarrelDamage(BlastDamage);
        body->AddExplosionForce(force, centre, radius, upwardsModifier);
    }
    for (int i = 0; i < count; ++i)
        if (GlassWall* glass = found[i]->GetComponent<GlassWall>()) {
            glass->BreakGlass();
            // One blast breaks at most one glass wall, the first in the order the query returned.
            break;
        }
}

// Holds the barrel's body still for one frame, since a kinematic body does not answer to forces,
// then hands it back to the physics. The caller has to test rb first.
Routine Barrel::Kostyl() {
    rb->SetKinematic(true);
    co_await NextFrame();
    rb->SetKinematic(false);
}

} // namespace hf::game
