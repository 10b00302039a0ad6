#pragma once

namespace hf {

// How every physics step is solved: this many sub-steps of the solver, each with this many
// iterations, and the share of its error each joint takes back per sub-step. The game's
// values are the least that hold a ragdoll dragged by a velocity-driven sword together
// (see docs/physics-tuning.md); the physics benchmark gives plain Bullet the same.
struct SolverSettings {
    int subSteps = 8;  // a power of two, so the sub-steps add up to the step exactly
    int iterations = 20;
    // Bullet's default is 0.2: measured in hard flights, 0.4 keeps ragdolls closest together
    // without ringing.
    float jointErrorReduction = 0.4f;
    // Bodies at rest fall asleep, driven ones too, until something touches, cuts, pushes or
    // moves them or their drive's target moves on. Off, a drive keeps its body awake for
    // good and only undriven bodies sleep, at Bullet's own thresholds.
    bool restingBodiesSleep = true;
    // Each island is solved on its own and stops iterating once it has converged, so a
    // calm island costs less than the hero in a fight.
    bool convergedIslandsStop = true;

    static constexpr SolverSettings Game() { return {}; }
    // Bullet's own defaults as the game ran on them, every driven body awake and solved
    // at every step: the whole step solved at once with 10 iterations.
    static constexpr SolverSettings BulletDefault() { return {1, 10, 0.2f, false, false}; }
};

} // namespace hf
