/*
 * Static entry points for physics queries: each finds the world's PhysicsWorld and passes the
 * question on, either through it or directly to its scene. No state is kept here, so answers
 * depend on the world passed in. LayerMask builds the layer filter that the queries take.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/PhysicsScene.h"

namespace hf {

int Physics::OverlapSphere(World& world, const Vec3& centre, float radius, Collider** results, int capacity,
                           std::uint32_t layerMask) {
    return world.GetSystem<PhysicsWorld>().OverlapSphere(centre, radius, results, capacity, layerMask);
}

float Physics::Penetration(World& world, const Rigidbody& body, std::uint32_t layerMask, bool staticOnly) {
    return world.GetSystem<PhysicsWorld>().Scene().Penetration(body, layerMask, staticOnly);
}

bool Physics::SphereCast(World& world, const Vec3& from, const Vec3& to, float radius, std::uint32_t layerMask,
                         SphereCastHit& hit) {
    return world.GetSystem<PhysicsWorld>().Scene().SphereCast(from, to, radius, layerMask, hit.centre, hit.normal);
}

bool Physics::Touches(World& world, const Rigidbody& body, std::uint32_t layerMask, float within) {
    return world.GetSystem<PhysicsWorld>().Scene().Touches(body, layerMask, within);
}

std::uint32_t Physics::LayerMask(std::initializer_list<int> layers) {
    std::uint32_t mask = 0;
    // Layers 0 and 3 give 1 + 8 = 9. Numbers outside the range are skipped, as shifting by them
    // would be undefined.
    for (int layer : layers)
        if (layer >= 0 && layer < PhysicsSettings::LayerCount) mask |= 1u << layer;
    return mask;
}

} // namespace hf
