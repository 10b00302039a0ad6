#pragma once
// Queries on a world's physics.
#include <cstdint>
#include <initializer_list>

#include "engine/core/MathUtil.h"
#include "engine/physics/PhysicsSettings.h"

namespace hf {

class World;
class Collider;

class Physics {
public:
    // Colliders on layers of layerMask overlapping the sphere, nearest first (ties in
    // creation order), written into results (at most capacity); returns the count.
    static int OverlapSphere(World& world, const Vec3& centre, float radius, Collider** results, int capacity,
                             std::uint32_t layerMask = PhysicsSettings::AllLayers);
    // Bit mask of the given layer numbers.
    static std::uint32_t LayerMask(std::initializer_list<int> layers);
};

} // namespace hf
