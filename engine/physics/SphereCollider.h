#pragma once
#include "engine/physics/Collider.h"

namespace hf {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    ColliderShape Shape() const override;
};

} // namespace hf
