#pragma once
// Frame-rate label: asks the front end for 60 frames a second at creation, then shows
// the mean of the per-frame whole rates (1 / real frame time, truncated) over windows
// of at least 0.3 s of game time, halves rounded to even. A frame of no real time has
// no rate and is left out.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace hf {
class Label;
}

namespace hf::game {

class FPS : public Component {
public:
    static void DescribeFields(Binder<FPS>& binder);

    static constexpr int TargetFrameRate = 60;
    static constexpr float Window = 0.3f;

    Ref<Label> text;

    void Awake() override;
    void Update() override;

private:
    float _timer = 0;
    float _current = 0;
    float _cash = 0;
    int _count = 0;
};

} // namespace hf::game
