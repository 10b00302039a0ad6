#pragma once
// Vibration on this machine: the rumble of the first connected game controller, or,
// with none, a logged request. Works headless: it starts SDL's game-controller
// subsystem itself (no display needed) and stops it again when destroyed, which
// must happen before anyone calls SDL_Quit.
// Patterns are single rumbles of their own length and strength (see the .cpp).
#include <memory>

#include "engine/platform/VibrationDevice.h"

namespace hf {

class LocalVibrationDevice : public VibrationDevice {
public:
    LocalVibrationDevice();
    ~LocalVibrationDevice() override;
    LocalVibrationDevice(const LocalVibrationDevice&) = delete;
    LocalVibrationDevice& operator=(const LocalVibrationDevice&) = delete;

    void Pulse(int durationMs, int amplitude) override;
    void Play(VibrationPattern pattern) override;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace hf
