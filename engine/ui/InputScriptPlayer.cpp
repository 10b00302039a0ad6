/*
 * Feeds due script events to the UI, with _next remembering between polls how far the script has
 * been played.
 */
#include "engine/ui/InputScriptPlayer.h"

#include "engine/assets/ContentError.h"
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
    // Several events can fall due in one frame; they are posted in script order. If a tap throws,
    // _next still points at it.
    for (; _next < events.size() && events[_next].time <= time.time + TimeTolerance; ++_next) {
        const ScriptedPointer& event = events[_next];
        if (event.target.empty()) {
            // On a screen 2250 pixels wide, script x 100 is posted as 200.
            ui.PostPointer(event.phase, event.position * scale);
            continue;
        }
        std::string why;
        const std::optional<Vec2> point = ui.TapPoint(event.target, why);
        if (!point)
            throw ContentError(_script.FileName() + ":" + std::to_string(event.line) + ": cannot tap '" + event.target +
                               "': " + why);
        // The tap point is posted unscaled, unlike the script positions above.
        ui.PostPointer(PointerPhase::Down, *point);
        ui.PostPointer(PointerPhase::Up, *point);
    }
}

} // namespace hf
