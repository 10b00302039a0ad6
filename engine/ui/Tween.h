#pragma once
// Tweens of a layout rectangle's anchored x, in game time, advanced in frame step 5
// (after Update). A tween starts from wherever the rectangle is when it is made,
// lands exactly on its target after `duration` game seconds, then calls its
// completion callback once. A new tween of the same rectangle replaces the running
// one (whose callback is then never called); a destroyed rectangle ends its tween
// silently.
//   world.GetSystem<Tween>().MoveAnchorX(panel, 1125, 0.5f);
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace hf {

class RectTransform;
class World;

enum class Ease { Linear, OutQuad };

class Tween : public WorldSystem {
public:
    explicit Tween(World& world) : _world(world) {}

    void MoveAnchorX(RectTransform& rect, float target, float duration, std::function<void()> onComplete = {},
                     Ease ease = Ease::OutQuad);
    bool IsTweening(const RectTransform& rect) const;
    // Stops the rectangle's tween where it is, without its callback.
    void Kill(const RectTransform& rect);

    void AfterUpdate() override;

private:
    struct Running {
        Ref<RectTransform> rect;
        float from;
        float to;
        float startTime;
        float duration;
        Ease ease;
        std::function<void()> onComplete;
    };

    World& _world;
    std::vector<Running> _running;
};

} // namespace hf
