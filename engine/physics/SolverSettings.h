#pragma once

namespace hf {

// How every physics step is solved: this many sub-steps of the solver, each with this many
// iterations for a body that asks for none of its own, and the share of its error each
// joint takes back per sub-step. The game's sub-steps are the least that hold a ragdoll
// dragged by a velocity-driven sword together, and the hero asks for more iterations
// (see docs/physics-tuning.md).
struct SolverSettings {
    int subSteps = 8;  // a power of two, so the sub-steps add up to the step exactly
    int iterations = 8;
    // Bullet's default is 0.2: measured in hard flights, 0.4 keeps ragdolls closest together
    // without ringing.
    float jointErrorReduction = 0.4f;
    // Bodies at rest fall asleep, driven ones too, until something touches, cuts, pushes or
    // moves them or their drive's target moves on. Off, a drive keeps its body awake for
    // good and only undriven bodies sleep, at Bullet's own thresholds.
    bool restingBodiesSleep = true;
    // Each island is solved on its own, with the iterations the most demanding of its bodies
    // asks for (Rigidbody::SolverIterations), and stops iterating once it has converged, so
    // debris and a calm island cost less than the hero in a fight. Off, islands are solved
    // in batches with the world's iterations, each to the last.
    bool islandsSolvedAlone = true;

    static constexpr SolverSettings Game() { return {}; }
    // Bullet's own defaults as the game ran on them, every driven body awake and solved
    // at every step: the whole step solved at once with 10 iterations.
    static constexpr SolverSettings BulletDefault() { return {1, 10, 0.2f, false, false}; }
};

} // namespace hf
