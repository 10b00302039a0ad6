#pragma once
// Trigger names of the hero's animator controller.
namespace hf::game {

class PlayerAnimations {
public:
    PlayerAnimations() = delete;
    static constexpr const char* Idle = "Idle";  // followed by a digit 1-3: the stand-up poses
    static constexpr const char* Victory = "Victory";
    static constexpr const char* Hanging1 = "Hanging1";
    static constexpr const char* Hanging2 = "Hanging2";
};

} // namespace hf::game
