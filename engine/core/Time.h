#pragma once
// Frame timing. Game time is scaled by timeScale; real time is not.
// The world advances it; nothing here reads the wall clock.

namespace hf {

class Time {
public:
    static constexpr float FixedDeltaTime = 0.02f;           // game seconds per physics step
    static constexpr float MaximumGameDelta = 1.0f / 3.0f;   // game seconds simulated per frame at most

    float time = 0;               // game seconds since the world began
    float deltaTime = 0;          // game seconds of this frame (the fixed step inside FixedUpdate)
    float unscaledDeltaTime = 0;  // real seconds of this frame
    float realtimeSinceStartup = 0;
    float fixedTime = 0;          // game time of the last fixed step
    float timeScale = 1;
    int frameCount = 0;
    bool inFixedStep = false;
};

} // namespace hf
