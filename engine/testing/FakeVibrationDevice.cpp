/*
 * Appends pulses and patterns to one list, built by the same helpers a test can use for its
 * expected requests.
 */
#include "engine/testing/FakeVibrationDevice.h"

namespace hf {

void FakeVibrationDevice::Pulse(int durationMs, int amplitude) { _requests.push_back(PulseRequest(durationMs, amplitude)); }

void FakeVibrationDevice::Play(VibrationPattern pattern) { _requests.push_back(PatternRequest(pattern)); }

FakeVibrationDevice::Request FakeVibrationDevice::PulseRequest(int durationMs, int amplitude) {
    // The unused pattern gets a fixed value, because == compares all four fields.
    return {false, durationMs, amplitude, VibrationPattern::Vibrate};
}

FakeVibrationDevice::Request FakeVibrationDevice::PatternRequest(VibrationPattern pattern) {
    return {true, 0, 0, pattern};
}

} // namespace hf
