/*
 * Adds up one whole rate per frame and, when the window is full, writes the mean to the label and
 * starts the sums again. Awake sets the target rate once; Update does the rest.
 */
#include "game/Utility/FPS.h"

#include <cmath>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"

namespace hf::game {

void FPS::DescribeFields(Binder<FPS>& binder) {
    binder.Field("text", &FPS::text); }

void FPS::Awake() { GetWorld().GetSystem<Platform>().SetTargetFrameRate(TargetFrameRate); }

void FPS::Update() {
    const Time& time = GetTime();
    if (time.unscaledDeltaTime <= 0) return;
    // The window runs on scaled time but the rate on real time: while the time scale is 0 the
    // label stands still.
    _timer += time.deltaTime;
    // A real frame time of 0.017 s gives 58.8, counted as 58.
    _current = std::trunc(1.0f / time.unscaledDeltaTime);
    _cash += _current;
    _count += 1;
    if (_timer < Window) return;
    // nearbyint rounds halves to even under the default rounding mode.
    if (text) text->text = std::to_string(static_cast<long>(std::nearbyint(_cash / static_cast<float>(_count))));
    _timer = 0;
    _cash = 0;
    _count = 0;
}

} // namespace hf::game
