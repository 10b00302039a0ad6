#pragma once
// The nearest surface a swept shape moves into: a surface it is already leaving (touched
// at the start, moving away) is not in its way.
#include "engine/physics/internal/BulletMath.h"

namespace hf::physics {

class ApproachingHit : public btCollisionWorld::ClosestConvexResultCallback {
public:
    ApproachingHit(const btVector3& from, const btVector3& to) : ClosestConvexResultCallback(from, to) {}

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override;
};

} // namespace hf::physics
