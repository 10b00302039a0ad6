#pragma once

namespace hf {

// How every physics step is solved: this many sub-steps of the solver, each with this many
// iterations, and the share of its error each joint takes back per sub-step. The least that
// holds a ragdoll dragged by a velocity-driven sword together (see docs/architecture.md);
// the physics benchmark gives plain Bullet the same.
struct SolverSettings {
    static constexpr int SubSteps = 8;
    static constexpr int Iterations = 20;
    // Bullet's default is 0.2: measured in hard flights, 0.4 keeps ragdolls closest together
    // without ringing.
    static constexpr float JointErrorReduction = 0.4f;
};

} // namespace hf
