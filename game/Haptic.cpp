/*
 * Plays vibration effects by name. Each effect asks Device for the vibration hardware and does
 * nothing when it gets null, so callers need no check of their own.
 */
#include "game/Haptic.h"

#include "game/Data/GameValues.h"
#include "engine/platform/Platform.h"

namespace hf::game {

VibrationDevice* Haptic::Device() {
    // The setting is read anew on every call, so switching vibration off holds from the next
    // effect on.
    if (!GameValues::GetVibrationSettings()) return nullptr;
    Platform* platform = GameValues::PlatformServices();
    return platform ? &platform->GetVibration() : nullptr;
}

void Haptic::Medium() {
    // Both values rise with strength: 20 and 40 for Light, 40 and 120 here, 80 and 255 for Heavy.
    if (VibrationDevice* device = Device()) device->Pulse(40, 120);
}

void Haptic::Heavy() {
    if (VibrationDevice* device = Device()) device->Pulse(80, 255);
}

void Haptic::Light() {
    if (VibrationDevice* device = Device()) device->Pulse(20, 40);
}

void Haptic::Selection() { Light(); }

void Haptic::Success() {
    if (VibrationDevice* device = Device()) device->Play(VibrationPattern::Success);
}

void Haptic::Warning() {
    if (VibrationDevice* device = Device()) device->Play(VibrationPattern::Warning);
}

void Haptic::Failure() {
    if (VibrationDevice* device = Device()) device->Play(VibrationPattern::Failure);
}

void Haptic::Vibrate() {
    if (VibrationDevice* device = Device()) device->Play(VibrationPattern::Vibrate);
}

void Haptic::Default() {
    if (VibrationDevice* device = Device()) device->Play(VibrationPattern::DeviceDefault);
}

} // namespace hf::game
