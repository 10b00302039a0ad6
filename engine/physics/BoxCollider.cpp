/*
 * Gives physics a Box shape with the authored size as full extents, and binds that size after the
 * shared collider fields.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/internal/ColliderFields.h"

namespace hf {

ColliderShape BoxCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.size = size;
    return shape;
}

void BoxCollider::DescribeFields(Binder<BoxCollider>& binder) {
    physics::BindColliderFields(binder).Field("size", &BoxCollider::size);
}

} // namespace hf
