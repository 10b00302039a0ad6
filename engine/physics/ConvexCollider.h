#pragma once
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {

// The convex hull of a set of points in the object's space.
class ConvexCollider : public Collider {
public:
    static void DescribeFields(Binder<ConvexCollider>& binder);
    std::vector<Vec3> points;
    ColliderShape Shape() const override;
};

} // namespace hf
