/*
 * Drops sweep hits on surfaces the motion does not head into and leaves the rest to Bullet's
 * closest-hit logic.
 */
#include "engine/physics/internal/ApproachingHit.h"

namespace hf::physics {

btScalar ApproachingHit::addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) {
    const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // Sliding along a surface gives 0 and is skipped too; nothing is recorded.
    if (normal.dot(m_convexToWorld - m_convexFromWorld) >= 0) return 1;
    return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
}

} // namespace hf::physics
