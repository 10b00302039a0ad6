#pragma once
// Keeps its object at a fixed world-axis offset from a moving target (rotation untouched).
#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf::game {

class HealthBarFollow : public Component {
public:
    static void DescribeFields(Binder<HealthBarFollow>& binder);
    Ref<Object> targetTransform;
    Vec3 offset{0};

    void Update() override;
};

} // namespace hf::game
