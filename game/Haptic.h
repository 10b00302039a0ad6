#pragma once
// The game's one way to the device's vibration. Every request obeys the player's
// vibration setting, read at each call, so callers never test it themselves.
// Requests return at once; nothing happens before the game-state store exists.
#include "engine/core/Component.h"

namespace hf {
class VibrationDevice;
}

namespace hf::game {

class Haptic : public Component {
public:
    static void Medium();     // 40 ms at 120: an enemy or the player is hurt
    static void Heavy();      // 80 ms at 255: a barrel explodes
    static void Light();      // 20 ms at 40
    static void Selection();  // as Light
    static void Success();
    static void Warning();
    static void Failure();
    static void Vibrate();
    static void Default();  // the device's own default vibration

private:
    // Null when vibration is off or there is no device to ask.
    static VibrationDevice* Device();
};

} // namespace hf::game
