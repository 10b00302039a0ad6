#pragma once
// Bullet's sequential impulse solver, spending iterations where the bodies ask for them
// (Rigidbody::SolverIterations) instead of on every row of an island.
#include <vector>

#include "engine/physics/internal/BulletMath.h"

namespace hf::physics {

class IslandSolver : public btSequentialImpulseConstraintSolver {
public:
    // Off, every island takes the world's iterations, as Bullet's own solver does, and
    // only joints with iterations of their own take more.
    void SetIterationsByBody(bool byBody) { _byBody = byBody; }

    btScalar solveGroup(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds, int manifoldCount,
                        btTypedConstraint** constraints, int constraintCount, const btContactSolverInfo& info,
                        btIDebugDraw* debugDrawer, btDispatcher* dispatcher) override;

protected:
    btScalar solveSingleIteration(int iteration, btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds,
                                  int manifoldCount, btTypedConstraint** constraints, int constraintCount,
                                  const btContactSolverInfo& info, btIDebugDraw* debugDrawer) override;

private:
    // A row of the solver's pools and the iterations it is solved for.
    struct Row {
        int index;
        int iterations;
    };

    void SetJointIterations(btTypedConstraint** constraints, int constraintCount, int world) const;
    int AskedByRow(const btSolverConstraint& row) const;
    void GatherDemandingRows();
    btScalar SolveDemandingRows(int iteration);
    void DropRowsDoneAfter(int iteration);

    bool _byBody = false;
    int _worldIterations = 0;
    std::vector<Row> _joints, _contacts, _frictions, _rollingFrictions;
};

} // namespace hf::physics
