#pragma once
// Moves its object after the hips by at most `delay` units per frame (not per second);
// a negative delay moves it away from them.
#include "engine/core/Component.h"

namespace hf::game {

class HipsOffset : public Component {
public:
    Ref<Object> hipsTransform;
    float delay = 0;

    void Update() override;
};

} // namespace hf::game
