/*
 * Supplies the box form of a collider, reporting its authored full extents through a
 * ColliderShape.
 */
#pragma once
#include "engine/physics/Collider.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {

class BoxCollider final : public Collider {
public:
    static void DescribeFields(Binder<BoxCollider>& binder);
    Vec3 size{1};
    ColliderShape Shape() const override;
};

} // namespace hf
