/*
 * A collider that adds a radius, 0.5 by default, and supplies its own Shape().
 */
#pragma once
#include "engine/physics/Collider.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {

class SphereCollider final : public Collider {
public:
    static void DescribeFields(Binder<SphereCollider>& binder);
    float radius = 0.5f;
    ColliderShape Shape() const override;
};

} // namespace hf
