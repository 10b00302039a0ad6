/*
 * Advances a list of running tweens, at most one per rectangle because starting one kills its
 * predecessor. AfterUpdate computes each position from the start time instead of adding up steps,
 * so errors do not build up over frames. Completion callbacks run only after the whole list has
 * been advanced.
 */
#include "engine/ui/Tween.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace hf {
namespace {

// Game time is a float sum of frame steps; this absorbs its rounding.
constexpr float TimeTolerance = 1e-5f;

// OutQuad starts fast and slows down: at half the time it has covered 0.75 of the way.
float Eased(Ease ease, float t) { return ease == Ease::OutQuad ? t * (2 - t) : t; }

} // namespace

void Tween::MoveAnchorX(RectTransform& rect, float target, float duration, std::function<void()> onComplete, Ease ease) {
    Kill(rect);
    // A negative duration counts as zero, which finishes at the next AfterUpdate.
    _running.push_back({&rect, rect.anchoredPosition.x, target, _world.GetTime().time, std::max(0.0f, duration), ease,
                        std::move(onComplete)});
}

bool Tween::IsTweening(const RectTransform& rect) const {
    return std::any_of(_running.begin(), _running.end(), [&rect](const Running& tween) { return tween.rect.Get() == &rect; });
}

void Tween::Kill(const RectTransform& rect) {
    std::erase_if(_running, [&rect](const Running& tween) { return tween.rect.Get() == &rect; });
}

void Tween::AfterUpdate() {
    const float now = _world.GetTime().time;
    // Callbacks may start or kill tweens, so the finished ones leave the list first.
    std::vector<Running> finished;
    for (auto it = _running.begin(); it != _running.end();) {
        RectTransform* rect = it->rect.Get();
        if (!rect) {
            it = _running.erase(it);
            continue;
        }
        const float elapsed = now - it->startTime;
        // Also catches a zero duration before the division below.
        if (elapsed + TimeTolerance >= it->duration) {
            rect->anchoredPosition.x = it->to;
            finished.push_back(std::move(*it));
            it = _running.erase(it);
            continue;
        }
        const float t = Eased(it->ease, elapsed / it->duration);
        rect->anchoredPosition.x = it->from + (it->to - it->from) * t;
        ++it;
    }
    for (Running& tween : finished) {
        // Looked up again because an earlier callback in this loop may have destroyed the
        // rectangle.
        if (Component* owner = tween.rect.Get(); owner && tween.onComplete)
            _world.Call(*owner, "tween completion", tween.onComplete);
    }
}

} // namespace hf
