#include "Props/GlassPiece.h"

#include "Player/CollisionDetection.h"
#include "Player/SwordController.h"
#include "Props/GlassWall.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/Contact.h"

namespace hf::game {

HF_COMPONENT(GlassPiece) { binder.Field("glassWall", &GlassPiece::glassWall); }

void GlassPiece::Awake() { glassWall = GetComponentInParent<GlassWall>(); }

void GlassPiece::OnContactBegin(const Contact& contact) {
    if (!contact.otherObject) return;
    if (contact.otherObject->GetComponent<CollisionDetection>() || contact.otherObject->GetComponent<SwordController>())
        glassWall->Sound(GetRandom().Range(2, 4));
}

} // namespace hf::game
