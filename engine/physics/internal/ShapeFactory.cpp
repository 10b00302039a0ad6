/*
 * Turns a collider's shape description and its object's world scale into a Bullet shape. It also
 * reports the thinnest extent, from which RebuildBody derives the limits for continuous collision.
 * Mirrored scales count as positive, and box halves and radii are at least 0.001.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/internal/PhysicsScene.h"

namespace hf::physics {

namespace {

float Largest(float a, float b) { return std::max(std::abs(a), std::abs(b)); }

} // namespace

BulletArena::Ptr<btCollisionShape> CreateShape(BulletArena& arena, const Collider& collider, float& minExtent) {
    const ColliderShape shape = collider.Shape();
    const Vec3 scale = glm::abs(collider.GetTransform().LossyScale());
    switch (shape.kind) {
    case ColliderShape::Kind::Box: {
        // A size of (2, 1, 0) at scale 1 gives halves (1, 0.5, 0.001) and a thinnest extent of
        // 0.002.
        const Vec3 half = glm::max(glm::abs(shape.size) * scale * 0.5f, Vec3(0.001f));
        minExtent = 2 * std::min({half.x, half.y, half.z});
        return arena.Make<btBoxShape>(ToBt(half));
    }
    case ColliderShape::Kind::Sphere: {
        // A sphere cannot stretch, so the largest scale wins: radius 0.5 at scale (1, 3, 2)
        // becomes 1.5.
        const float radius = std::max(std::abs(shape.radius) * std::max({scale.x, scale.y, scale.z}), 0.001f);
        minExtent = 2 * radius;
        return arena.Make<btSphereShape>(radius);
    }
    case ColliderShape::Kind::Capsule: {
        const int axis = std::clamp(shape.direction, 0, 2);
        const float across = axis == 0 ? Largest(scale.y, scale.z) : axis == 1 ? Largest(scale.x, scale.z) : Largest(scale.x, scale.y);
        // Height 2 with radius 0.5 leaves 1 between the cap centres; height 0.8 leaves 0, a plain
        // sphere.
        const float radius = std::max(std::abs(shape.radius) * across, 0.001f);
        // Height counts the caps; Bullet wants the distance between their centres.
        const float between = std::max(std::abs(shape.height) * scale[axis] - 2 * radius, 0.0f);
        minExtent = 2 * radius;
        if (axis == 0) return arena.Make<btCapsuleShapeX>(radius, between);
        if (axis == 2) return arena.Make<btCapsuleShapeZ>(radius, between);
        return arena.Make<btCapsuleShape>(radius, between);
    }
    case ColliderShape::Kind::Convex: {
        auto hull = arena.Make<btConvexHullShape>();
        Vec3 low(0), high(0);
        for (std::size_t i = 0; i < shape.points.size(); ++i) {
            const Vec3 point = shape.points[i] * scale;
            // False puts off the box update, which recalcLocalAabb does once for all points.
            hull->addPoint(ToBt(point), false);
            // The first point starts the range, so a hull away from the origin is not measured
            // from it.
            low = i == 0 ? point : glm::min(low, point);
            high = i == 0 ? point : glm::max(high, point);
        }
        hull->recalcLocalAabb();
        const Vec3 extent = high - low;
        minExtent = std::max(std::min({extent.x, extent.y, extent.z}), 0.0f);
        return hull;
    }
    }
    // Reached by a kind without a case; minExtent keeps the caller's value.
    return arena.Make<btSphereShape>(0.001f);
}

} // namespace hf::physics
