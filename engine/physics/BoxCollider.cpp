#include "engine/physics/BoxCollider.h"

#include "engine/physics/internal/ColliderFields.h"

namespace hf {

ColliderShape BoxCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.size = size;
    return shape;
}

HF_COMPONENT(BoxCollider) {
    physics::BindColliderFields(binder).Field("size", &BoxCollider::size);
}

} // namespace hf
