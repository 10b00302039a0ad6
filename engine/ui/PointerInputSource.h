#pragma once
// Something that feeds pointer events into the UI at the start of each frame
// (a recorded script, a test driver). The desktop mouse posts directly instead.
namespace hf {

class UiSystem;
class Time;

class PointerInputSource {
public:
    virtual ~PointerInputSource() = default;
    // Posts every event that is due at the world's current game time.
    virtual void Poll(UiSystem& ui, const Time& time) = 0;
};

} // namespace hf
