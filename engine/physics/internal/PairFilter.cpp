/*
 * Decides for Bullet's broadphase whether an overlapping pair is kept, from the layers, owners and
 * flags of its two objects.
 */
#include "engine/physics/internal/PairFilter.h"

#include "engine/physics/Collider.h"
#include "engine/physics/internal/PhysicsScene.h"

namespace hf::physics {

namespace {

const Rigidbody* OwnerOf(const btCollisionObject& object) {
    if (const Rigidbody* body = RigidbodyOf(object)) return body;
    return PhysicsScene::DataOf(*ColliderOf(object)).body;
}

} // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    if (!a || !b) return true;  // queries and objects that are not ours
    if (!a->getUserIndex() || !b->getUserIndex()) return true;
    if (!_settings.Collides(a->getUserIndex2(), b->getUserIndex2())) return false;
    // Colliders without a body have a null owner; the first test keeps two of them from counting
    // as parts of one body.
    if (OwnerOf(*a) && OwnerOf(*a) == OwnerOf(*b)) return false;
    const int flags = a->getUserIndex3() | b->getUserIndex3();
    // A trigger (4) against a dynamic body (1 | 2) gives 7 and is kept; against a bare static
    // collider (0) it gives 4 and is dropped.
    if (flags & TriggerFlag) return (flags & HasBodyFlag) != 0;
    return (flags & DynamicFlag) != 0;
}

} // namespace hf::physics
