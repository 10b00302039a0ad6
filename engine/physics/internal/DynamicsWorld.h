#pragma once
// Bullet's dynamics world, stepping sleeping bodies no more than it must.
#include "engine/physics/internal/BulletMath.h"

namespace hf::physics {

class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    // Bullet damps every body and predicts where it goes at every sub-step, asleep or
    // not; a sleeping body stands still, so only awake ones are worked on.
    void predictUnconstraintMotion(btScalar timeStep) override;
};

} // namespace hf::physics
