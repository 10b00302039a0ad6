/*
 * Decides which overlapping proxies become collision pairs, going by layers, owning body and
 * flags. Bullet keeps accepted pairs, so a change of settings takes full effect only once they are
 * cleaned, as PhysicsScene::SetSettings does.
 */
#include "engine/physics/internal/PairFilter.h"

#include "engine/physics/Collider.h"
#include "engine/physics/internal/PhysicsScene.h"

namespace hf::physics {

namespace {

const Rigidbody* OwnerOf(const btCollisionObject& object) {
    if (object.getUserIndex() == BodyProxy) return static_cast<const Rigidbody*>(object.getUserPointer());
    return PhysicsScene::DataOf(*static_cast<const Collider*>(object.getUserPointer())).body;
}

} // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    if (!a || !b) return true;  // queries and objects that are not ours
    if (!a->getUserIndex() || !b->getUserIndex()) return true;
    if (!_settings.Collides(a->getUserIndex2(), b->getUserIndex2())) return false;
    // Two colliders without a body both give null, which must not count as sharing one.
    if (OwnerOf(*a) && OwnerOf(*a) == OwnerOf(*b)) return false;
    const int flags = a->getUserIndex3() | b->getUserIndex3();
    // A trigger (4) against plain static (0) fails; against a dynamic body (1 + 2) it passes.
    if (flags & TriggerFlag) return (flags & HasBodyFlag) != 0;
    return (flags & DynamicFlag) != 0;
}

} // namespace hf::physics
