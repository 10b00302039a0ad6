/*
 * Describes a sphere to the physics by its kind and radius alone, and binds the radius after the
 * shared collider fields.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/internal/ColliderFields.h"

namespace hf {

ColliderShape SphereCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.radius = radius;
    return shape;
}

void SphereCollider::DescribeFields(Binder<SphereCollider>& binder) {
    physics::BindColliderFields(binder).Field("radius", &SphereCollider::radius);
}

} // namespace hf
