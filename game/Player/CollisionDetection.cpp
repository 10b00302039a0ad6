/*
 * Links one physics body of the hero to the Player above it in the hierarchy, which holds the
 * health and the rules for damage and standing up. Awake has to fetch the body before OnEnable
 * reads its pose, and that pose is the one both level events bring back.
 */
#include "game/Player/CollisionDetection.h"

#include "game/GameEvents.h"
#include "game/Player/Player.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace hf::game {

void CollisionDetection::Awake() { rb = GetComponent<Rigidbody>(); }

void CollisionDetection::OnEnable() {
    _subscriptions.Add(GameEvents::RefreshLevel, this, &CollisionDetection::ResetPositionAndRotation);
    _subscriptions.Add(GameEvents::RestartSameLevel, this, &CollisionDetection::ResetPositionAndRotation);
    player = GetComponentInParent<Player>();
    startPosition = rb->Position();
    startRotation = rb->Rotation();
}

void CollisionDetection::OnDestroy() { _subscriptions.Clear(); }

void CollisionDetection::OnContactBegin(const Contact& contact) {
    if (!contact.otherObject) return;
    const int layer = contact.otherObject->Layer();
    // Resurrect makes its own tests, so ground contact does not raise a dead hero or one whose
    // blade is stuck.
    if ((layer == GroundLayer || layer == PlatformLayer) && player->canCollide) player->Resurrect();
}

bool CollisionDetection::TouchesGround() const {
    return rb && Physics::Touches(GetWorld(), *rb, Physics::LayerMask({GroundLayer, PlatformLayer}));
}

bool CollisionDetection::IsLivingHeroPart(const Object& object) {
    const CollisionDetection* part = object.GetComponent<CollisionDetection>();
    // A part with no player linked counts as living.
    return part && !(part->player && part->player->isDead);
}

// The timer behind this limit is the Player's, so two parts hit within the same second cost one
// point together.
void CollisionDetection::DoDamage() { player->Damage(1, *this, 1.0f); }

void CollisionDetection::PassWeaponToPlayer(int weaponId) { player->GetWeaponFromBooster(weaponId); }

void CollisionDetection::ResetPositionAndRotation() {
    rb->SetKinematic(true);
    rb->Teleport(startPosition, startRotation);
    rb->SetKinematic(false);
}

} // namespace hf::game
