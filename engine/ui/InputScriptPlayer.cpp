#include "engine/ui/InputScriptPlayer.h"

#include "engine/core/Time.h"
#include "engine/ui/UiSystem.h"

namespace hf {
namespace {

// Game time is a float sum of frame steps; this absorbs its rounding.
constexpr float TimeTolerance = 1e-5f;

} // namespace

void InputScriptPlayer::Poll(UiSystem& ui, const Time& time) {
    const auto& events = _script.Events();
    const Vec2 scale = ui.ScreenSize() / Vec2(InputScript::ScreenWidth, InputScript::ScreenHeight);
    for (; _next < events.size() && events[_next].time <= time.time + TimeTolerance; ++_next)
        ui.PostPointer(events[_next].phase, events[_next].position * scale);
}

} // namespace hf
