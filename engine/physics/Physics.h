#pragma once
// Queries on a world's physics.
#include <cstdint>
#include <initializer_list>

#include "engine/core/MathUtil.h"
#include "engine/physics/PhysicsSettings.h"

namespace hf {

class World;
class Collider;
class Rigidbody;

// Where a swept sphere came to touch a collider: the sphere's centre then, and the
// surface's normal there.
struct SphereCastHit {
    Vec3 centre{0};
    Vec3 normal{0, 1, 0};
};

class Physics {
public:
    // Colliders on layers of layerMask overlapping the sphere, nearest first (ties in
    // creation order), written into results (at most capacity); returns the count.
    static int OverlapSphere(World& world, const Vec3& centre, float radius, Collider** results, int capacity,
                             std::uint32_t layerMask = PhysicsSettings::AllLayers);
    // How deep the body sinks into solid colliders on layers of layerMask that it collides
    // with, as the last step left it: metres, 0 when clear or not in the simulation. Its
    // own shapes and bodies jointed to it without collision never count; with staticOnly
    // only colliders without a body (the level's geometry) do.
    static float Penetration(World& world, const Rigidbody& body, std::uint32_t layerMask = PhysicsSettings::AllLayers,
                             bool staticOnly = false);
    // The first solid collider on layers of layerMask that a sphere of the given radius
    // meets moving from `from` to `to` (triggers are passed through, and so is a surface
    // it moves away from), as the last step left the world; false when none. Unlike a
    // ray, it finds a surface it merely grazes within the colliders' margin.
    static bool SphereCast(World& world, const Vec3& from, const Vec3& to, float radius, std::uint32_t layerMask,
                           SphereCastHit& hit);
    // Whether the body, as the last step left it, lies within `within` metres of a solid
    // collider on layers of layerMask that it collides with (a resting contact counts).
    static bool Touches(World& world, const Rigidbody& body, std::uint32_t layerMask, float within = 0.005f);
    // Bit mask of the given layer numbers.
    static std::uint32_t LayerMask(std::initializer_list<int> layers);
};

} // namespace hf
