#pragma once
#include "engine/physics/Collider.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {

class CapsuleCollider final : public Collider {
public:
    static void DescribeFields(Binder<CapsuleCollider>& binder);
    float radius = 0.5f;
    float height = 2;   // end to end, caps included
    int direction = 1;  // axis: 0 x, 1 y, 2 z
    ColliderShape Shape() const override;
};

} // namespace hf
