/*
 * Recognises what hit the brick by the components on the other object and passes the hit to the
 * wall, which decides whether it sounds.
 */
#include "game/Props/Brick.h"

#include "game/Enemies/JointController.h"
#include "game/Player/CollisionDetection.h"
#include "game/Player/SwordController.h"
#include "game/Props/BrickWall.h"
#include "engine/physics/Contact.h"

namespace hf::game {

void Brick::DescribeFields(Binder<Brick>& binder) { binder.Field("brickWall", &Brick::brickWall); }

void Brick::Awake() { brickWall = GetComponentInParent<BrickWall>(); }

void Brick::OnContactBegin(const Contact& contact) {
    const Object* other = contact.otherObject;
    // A brick with no wall at or above it stays silent.
    if (!other || !brickWall) return;
    if (other->GetComponent<SwordController>() || other->GetComponent<CollisionDetection>() ||
        other->GetComponent<JointController>())
        brickWall->PlaySound();
}

} // namespace hf::game
