#pragma once
// Moves its object after the hips by at most `delay` units per frame (not per second);
// a negative delay moves it away from them.
#include "engine/core/Component.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf::game {

class HipsOffset : public Component {
public:
    static void DescribeFields(Binder<HipsOffset>& binder);
    Ref<Object> hipsTransform;
    float delay = 0;

    void Update() override;
};

} // namespace hf::game
