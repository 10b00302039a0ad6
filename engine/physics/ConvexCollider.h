#pragma once
#include <vector>

#include "engine/physics/Collider.h"

namespace hf {

// The convex hull of a set of points in the object's space.
class ConvexCollider : public Collider {
public:
    std::vector<Vec3> points;
    ColliderShape Shape() const override;
};

} // namespace hf
