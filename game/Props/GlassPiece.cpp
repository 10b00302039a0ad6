/*
 * Turns a touch on a shard into a sound request to its wall, which holds the clips and the gate.
 */
#include "game/Props/GlassPiece.h"

#include "game/Player/CollisionDetection.h"
#include "game/Player/SwordController.h"
#include "game/Props/GlassWall.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/Contact.h"

namespace hf::game {

void GlassPiece::DescribeFields(Binder<GlassPiece>& binder) {
    binder.Field("glassWall", &GlassPiece::glassWall); }

// The shard must sit at or under a GlassWall, since OnContactBegin uses the reference untested.
void GlassPiece::Awake() { glassWall = GetComponentInParent<GlassWall>(); }

void GlassPiece::OnContactBegin(const Contact& contact) {
    if (!contact.otherObject) return;
    // Range leaves out its upper bound, giving clip 2 or 3.
    if (contact.otherObject->GetComponent<CollisionDetection>() || contact.otherObject->GetComponent<SwordController>())
        glassWall->Sound(GetRandom().Range(2, 4));
}

} // namespace hf::game
