#pragma once
// Records every vibration request in order, for tests.
#include <vector>

#include "engine/platform/VibrationDevice.h"

namespace hf {

class FakeVibrationDevice : public VibrationDevice {
public:
    struct Request {
        bool isPattern;
        int durationMs;  // pulses only
        int amplitude;   // pulses only
        VibrationPattern pattern;  // patterns only

        bool operator==(const Request&) const = default;
    };

    void Pulse(int durationMs, int amplitude) override;
    void Play(VibrationPattern pattern) override;

    const std::vector<Request>& Requests() const { return _requests; }

    static Request PulseRequest(int durationMs, int amplitude);
    static Request PatternRequest(VibrationPattern pattern);

private:
    std::vector<Request> _requests;
};

} // namespace hf
