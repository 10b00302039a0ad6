#pragma once
// The device's vibration service. Requests return at once; the device vibrates on
// its own. Amplitude is 0-255; out-of-range values are clamped by the implementation.
namespace hf {

enum class VibrationPattern { Success, Warning, Failure, Vibrate, DeviceDefault };

class VibrationDevice {
public:
    virtual ~VibrationDevice() = default;

    virtual void Pulse(int durationMs, int amplitude) = 0;
    virtual void Play(VibrationPattern pattern) = 0;
};

} // namespace hf
