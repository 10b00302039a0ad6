#include "engine/physics/internal/IslandSolver.h"

#include <algorithm>

#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsData.h"

namespace hf::physics {

namespace {

int AskedBy(const btCollisionObject* object) {
    const Rigidbody* body = object ? RigidbodyOf(*object) : nullptr;
    return body ? body->SolverIterations() : 0;
}

} // namespace

// An island is solved for the most any of its bodies asks for, but only the rows that
// hold such a body take the iterations beyond the world's: the hero's contacts and
// joints, not the pile of bricks he lies in or the enemy he holds.
btScalar IslandSolver::solveGroup(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds, int manifoldCount,
                                  btTypedConstraint** constraints, int constraintCount, const btContactSolverInfo& info,
                                  btIDebugDraw* debugDrawer, btDispatcher* dispatcher) {
    _worldIterations = info.m_numIterations;
    SetJointIterations(constraints, constraintCount, info.m_numIterations);
    btContactSolverInfo island = info;
    if (_byBody)
        for (int i = 0; i < bodyCount; ++i) island.m_numIterations = std::max(island.m_numIterations, AskedBy(bodies[i]));
    return btSequentialImpulseConstraintSolver::solveGroup(bodies, bodyCount, manifolds, manifoldCount, constraints, constraintCount, island, debugDrawer, dispatcher);
}

// Bullet runs a joint through as many iterations as it asks for; one that asks for none
// takes its island's.
void IslandSolver::SetJointIterations(btTypedConstraint** constraints, int constraintCount, int world) const {
    for (int i = 0; i < constraintCount; ++i) {
        btTypedConstraint& constraint = *constraints[i];
        const auto* joint = static_cast<const Joint*>(constraint.getUserConstraintPtr());
        int iterations = joint ? joint->solverIterations : 0;
        if (iterations == 0 && _byBody) iterations = std::max({world, AskedBy(&constraint.getRigidBodyA()), AskedBy(&constraint.getRigidBodyB())});
        constraint.setOverrideNumSolverIterations(iterations > 0 ? iterations : -1);
    }
}

// Up to the world's iterations every row is solved, as Bullet does; past them only the
// rows that ask for more (Bullet would scan every row for its joints and solve every
// contact of the island).
btScalar IslandSolver::solveSingleIteration(int iteration, btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds,
                                            int manifoldCount, btTypedConstraint** constraints, int constraintCount,
                                            const btContactSolverInfo& info, btIDebugDraw* debugDrawer) {
    constexpr int OrderedApart = SOLVER_RANDMIZE_ORDER | SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS;
    if (!_byBody || iteration < _worldIterations || (info.m_solverMode & OrderedApart))
        return btSequentialImpulseConstraintSolver::solveSingleIteration(iteration, bodies, bodyCount, manifolds, manifoldCount, constraints, constraintCount, info, debugDrawer);
    if (iteration == _worldIterations) GatherDemandingRows();
    return SolveDemandingRows(iteration);
}

int IslandSolver::AskedByRow(const btSolverConstraint& row) const {
    return std::max(AskedBy(m_tmpSolverBodyPool[row.m_solverBodyIdA].m_originalBody), AskedBy(m_tmpSolverBodyPool[row.m_solverBodyIdB].m_originalBody));
}

void IslandSolver::GatherDemandingRows() {
    _joints.clear();
    _contacts.clear();
    _frictions.clear();
    _rollingFrictions.clear();
    for (int i = 0; i < m_tmpSolverNonContactConstraintPool.size(); ++i) {
        const int index = m_orderNonContactConstraintPool[i];
        const int iterations = m_tmpSolverNonContactConstraintPool[index].m_overrideNumSolverIterations;
        if (iterations > _worldIterations) _joints.push_back({index, iterations});
    }
    const auto gather = [this](const btConstraintArray& pool, const btAlignedObjectArray<int>* order, std::vector<Row>& rows) {
        for (int i = 0; i < pool.size(); ++i) {
            const int index = order ? (*order)[i] : i;
            const int iterations = AskedByRow(pool[index]);
            if (iterations > _worldIterations) rows.push_back({index, iterations});
        }
    };
    gather(m_tmpSolverContactConstraintPool, &m_orderTmpConstraintPool, _contacts);
    gather(m_tmpSolverContactFrictionConstraintPool, &m_orderFrictionConstraintPool, _frictions);
    gather(m_tmpSolverContactRollingFrictionConstraintPool, nullptr, _rollingFrictions);
}

// Joints first, then contacts, then friction bounded by its contact's push, as Bullet
// orders them; the result is the largest squared change, Bullet's measure of convergence.
btScalar IslandSolver::SolveDemandingRows(int iteration) {
    btScalar residual = 0;
    const auto solve = [&](btSolverConstraint& row, bool contact) {
        btSolverBody& a = m_tmpSolverBodyPool[row.m_solverBodyIdA];
        btSolverBody& b = m_tmpSolverBodyPool[row.m_solverBodyIdB];
        const btScalar change = contact ? resolveSingleConstraintRowLowerLimit(a, b, row) : resolveSingleConstraintRowGeneric(a, b, row);
        residual = std::max(residual, change * change);
    };
    for (const Row& row : _joints) solve(m_tmpSolverNonContactConstraintPool[row.index], false);
    for (const Row& row : _contacts) solve(m_tmpSolverContactConstraintPool[row.index], true);
    for (const Row& row : _frictions) {
        btSolverConstraint& friction = m_tmpSolverContactFrictionConstraintPool[row.index];
        const btScalar push = m_tmpSolverContactConstraintPool[friction.m_frictionIndex].m_appliedImpulse;
        if (push <= 0) continue;
        friction.m_lowerLimit = -friction.m_friction * push;
        friction.m_upperLimit = friction.m_friction * push;
        solve(friction, false);
    }
    for (const Row& row : _rollingFrictions) {
        btSolverConstraint& rolling = m_tmpSolverContactRollingFrictionConstraintPool[row.index];
        const btScalar push = m_tmpSolverContactConstraintPool[rolling.m_frictionIndex].m_appliedImpulse;
        if (push <= 0) continue;
        const btScalar bound = std::min(rolling.m_friction * push, rolling.m_friction);
        rolling.m_lowerLimit = -bound;
        rolling.m_upperLimit = bound;
        solve(rolling, false);
    }
    DropRowsDoneAfter(iteration);
    return residual;
}

// Rows whose iterations end here leave the lists, so the grip's last thirty iterations
// do not walk the hero's other rows; the order of the rest is kept.
void IslandSolver::DropRowsDoneAfter(int iteration) {
    const auto done = [iteration](const Row& row) { return row.iterations <= iteration + 1; };
    for (std::vector<Row>* rows : {&_joints, &_contacts, &_frictions, &_rollingFrictions}) std::erase_if(*rows, done);
}

} // namespace hf::physics
