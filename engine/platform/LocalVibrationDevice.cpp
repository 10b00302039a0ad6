/*
 * Turns pulse and pattern requests into a single SDL rumble on a game controller. Both entry
 * points end in Rumble, which clamps the numbers, asks Controller for an attached pad and writes a
 * log line instead when the rumble cannot be started. The open handle is kept between requests and
 * looked for again once SDL reports it detached.
 */
#include "engine/platform/LocalVibrationDevice.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace hf {
namespace {

struct PatternShape {
    const char* name;
    int durationMs;
    int amplitude;
};

// A controller rumbles with one strength for one span, so each pattern is told apart
// by its length and strength alone.
PatternShape ShapeOf(VibrationPattern pattern) {
    switch (pattern) {
    case VibrationPattern::Success: return {"success", 60, 150};
    case VibrationPattern::Warning: return {"warning", 120, 200};
    case VibrationPattern::Failure: return {"failure", 200, 255};
    case VibrationPattern::Vibrate: return {"vibrate", 400, 255};
    case VibrationPattern::DeviceDefault: return {"device default", 300, 220};
    }
    // The switch returns for each named pattern, so only a value outside the enum gets here, and
    // it asks for zero length and zero strength.
    return {"unknown", 0, 0};
}

} // namespace

struct LocalVibrationDevice::Impl {
    bool started = false;
    SDL_GameController* controller = nullptr;

    Impl() {
        started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        if (!started) Log::Warning(std::string("vibration: no game-controller support: ") + SDL_GetError());
    }

    ~Impl() {
        // The handle has to be closed while the controller subsystem is still running, so this
        // comes before the quit.
        if (controller) SDL_GameControllerClose(controller);
        if (started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    // Controllers come and go, so look again whenever none is attached.
    SDL_GameController* Controller() {
        if (!started) return nullptr;
        if (controller && SDL_GameControllerGetAttached(controller)) return controller;
        if (controller) SDL_GameControllerClose(controller);
        controller = nullptr;
        // Refreshes SDL's device list without an event loop, so a pad plugged in since the last
        // request is counted below.
        SDL_JoystickUpdate();
        for (int index = 0; index < SDL_NumJoysticks() && !controller; ++index)
            if (SDL_IsGameController(index)) controller = SDL_GameControllerOpen(index);
        return controller;
    }

    void Rumble(const std::string& what, int durationMs, int amplitude) {
        durationMs = std::max(durationMs, 0);
        amplitude = std::clamp(amplitude, 0, 255);
        SDL_GameController* target = Controller();
        // Spreads 0-255 over SDL's full 16-bit range: 255 * 257 = 65535, and the success pattern's
        // 150 becomes 38550.
        const auto strength = static_cast<Uint16>(amplitude * 257);
        if (target && SDL_GameControllerRumble(target, strength, strength, static_cast<Uint32>(durationMs)) == 0) return;
        Log::Info("vibration: " + what + " (" + std::to_string(durationMs) + " ms at " + std::to_string(amplitude) +
                  "), no game controller to rumble");
    }
};

LocalVibrationDevice::LocalVibrationDevice() : _impl(std::make_unique<Impl>()) {}

LocalVibrationDevice::~LocalVibrationDevice() = default;

void LocalVibrationDevice::Pulse(int durationMs, int amplitude) { _impl->Rumble("pulse", durationMs, amplitude); }

void LocalVibrationDevice::Play(VibrationPattern pattern) {
    const PatternShape shape = ShapeOf(pattern);
    _impl->Rumble(std::string(shape.name) + " pattern", shape.durationMs, shape.amplitude);
}

} // namespace hf
