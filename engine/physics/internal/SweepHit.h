#pragma once
// The first static or kinematic thing a body's swept sphere meets head-on among what the
// body collides with.
#include "engine/physics/internal/ApproachingHit.h"

namespace hf::physics {

class SweepHit : public ApproachingHit {
public:
    SweepHit(const btRigidBody& self, const btOverlapFilterCallback& filter, const btVector3& from, const btVector3& to)
        : ApproachingHit(from, to), _self(self), _filter(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override;

private:
    const btRigidBody& _self;
    const btOverlapFilterCallback& _filter;
};

} // namespace hf::physics
