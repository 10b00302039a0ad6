/*
 * Hands a collider's authored points to physics as a convex shape and reads them from content.
 */
#include "engine/physics/ConvexCollider.h"

#include "engine/physics/internal/ColliderFields.h"

namespace hf {

ColliderShape ConvexCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Convex;
    shape.points = points;
    return shape;
}

void ConvexCollider::DescribeFields(Binder<ConvexCollider>& binder) {
    physics::BindColliderFields(binder)
        .Custom("points", &ConvexCollider::points, [](ConvexCollider& convex, const FieldValue& value) {
            // Four points are the fewest that can enclose a volume, as a tetrahedron.
            if (!value.IsArray() || value.Size() < 4) value.Fail("a convex collider needs at least 4 points");
            // Cleared first so that a second read replaces the list instead of extending it.
            convex.points.clear();
            for (std::size_t i = 0; i < value.Size(); ++i) convex.points.push_back(value.At(i).AsVec3());
        });
}

} // namespace hf
