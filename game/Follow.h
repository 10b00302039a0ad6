#pragma once
// Keeps its object at the target's world position every frame; rotation and scale stay.
#include "engine/core/Component.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf::game {

class Follow : public Component {
public:
    static void DescribeFields(Binder<Follow>& binder);
    Ref<Object> targetTransform;  // content-set

    void Update() override;
};

} // namespace hf::game
