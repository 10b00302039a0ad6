/*
 * Turns a capsule's authored fields into the ColliderShape that physics reads, and binds those
 * fields for loading on top of the ones colliders share.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/internal/ColliderFields.h"

namespace hf {

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.radius = radius;
    shape.height = height;
    shape.direction = direction;
    return shape;
}

void CapsuleCollider::DescribeFields(Binder<CapsuleCollider>& binder) {
    physics::BindColliderFields(binder)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Custom("direction", &CapsuleCollider::direction, [](CapsuleCollider& capsule, const FieldValue& value) {
            // Checked while the field is read: 3 is reported as an error, 2 selects z.
            const int direction = value.AsInt();
            if (direction < 0 || direction > 2) value.Fail("capsule direction must be 0 (x), 1 (y) or 2 (z)");
            capsule.direction = direction;
        });
}

} // namespace hf
