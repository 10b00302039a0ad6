/*
 * Damps and predicts only awake dynamic bodies at each sub-step; for the others this pass leaves
 * the interpolation transform as it was.
 */
#include "engine/physics/internal/DynamicsWorld.h"

namespace hf::physics {

void DynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        if (body.isStaticOrKinematicObject() || !body.isActive()) continue;
        body.applyDamping(timeStep);
        body.predictIntegratedTransform(timeStep, body.getInterpolationWorldTransform());
    }
}

} // namespace hf::physics
