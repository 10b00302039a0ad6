#pragma once
#include "engine/physics/Collider.h"

namespace hf {

class BoxCollider : public Collider {
public:
    Vec3 size{1};
    ColliderShape Shape() const override;
};

} // namespace hf
