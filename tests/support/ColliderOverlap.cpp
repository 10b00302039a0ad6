/*
 * Measures how deep two box or sphere colliders overlap, from their shapes and their objects'
 * transforms. OverlapDepth reads both shapes, turns each into a world-space Box or Sphere and
 * picks the Overlap overload for the pair. A positive result is a depth in world units, a negative
 * one a gap. Nothing is kept between calls.
 */
#include "support/ColliderOverlap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace hf::test {

namespace {

// An oriented box: the axes are unit vectors and half holds the half size along each, so a point
// of the box lies at most half[i] from the centre along axes[i].
struct Box {
    Vec3 centre;
    std::array<Vec3, 3> axes;
    Vec3 half;
};

struct Sphere {
    Vec3 centre;
    float radius;
};

Box WorldBox(const Collider& collider, const ColliderShape& shape) {
    const Transform& transform = collider.GetObject().GetTransform();
    const Quat rotation = transform.Rotation();
    return {transform.TransformPoint(collider.center),
            {rotation * Vec3(1, 0, 0), rotation * Vec3(0, 1, 0), rotation * Vec3(0, 0, 1)},
            shape.size * 0.5f * transform.LossyScale()};
}

// The largest axis scale stretches the radius: 0.5 under scale (1, 2, 1) gives 1.
Sphere WorldSphere(const Collider& collider, const ColliderShape& shape) {
    const Transform& transform = collider.GetObject().GetTransform();
    const Vec3 scale = transform.LossyScale();
    return {transform.TransformPoint(collider.center), shape.radius * std::max({scale.x, scale.y, scale.z})};
}

// Half the length of the box's shadow on the axis, which must be a unit vector.
float Extent(const Box& box, const Vec3& axis) {
    float extent = 0;
    for (int i = 0; i < 3; ++i) extent += box.half[i] * std::abs(glm::dot(box.axes[static_cast<std::size_t>(i)], axis));
    return extent;
}

// Separating axes: both boxes' faces and their edges' cross products.
float Overlap(const Box& a, const Box& b) {
    std::array<Vec3, 15> axes;
    std::size_t count = 0;
    for (const Vec3& axis : a.axes) axes[count++] = axis;
    for (const Vec3& axis : b.axes) axes[count++] = axis;
    for (const Vec3& edgeA : a.axes)
        for (const Vec3& edgeB : b.axes) axes[count++] = glm::cross(edgeA, edgeB);
    float least = std::numeric_limits<float>::max();
    for (const Vec3& raw : axes) {
        const float length = glm::length(raw);
        if (length < 1e-5f) continue;  // parallel edges: covered by the face axes
        // A cross product is shorter than 1 unless the edges are perpendicular, so it is scaled to
        // unit length to keep the result in metres.
        const Vec3 axis = raw / length;
        const float apart = std::abs(glm::dot(b.centre - a.centre, axis));
        // The smallest value wins: one axis with a gap proves the boxes apart and makes the result
        // negative.
        least = std::min(least, Extent(a, axis) + Extent(b, axis) - apart);
    }
    return least;
}

float Overlap(const Box& box, const Sphere& sphere) {
    const Vec3 offset = sphere.centre - box.centre;
    Vec3 closest = box.centre;
    bool inside = true;
    float toFace = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < 3; ++i) {
        const float along = glm::dot(offset, box.axes[i]);
        const float clamped = std::clamp(along, -box.half[static_cast<int>(i)], box.half[static_cast<int>(i)]);
        if (clamped != along) inside = false;
        toFace = std::min(toFace, box.half[static_cast<int>(i)] - std::abs(along));
        closest += box.axes[i] * clamped;
    }
    // With the sphere's centre inside, closest is that centre and its distance 0, so the way out
    // through the nearest face is added: radius 0.02 and 0.05 to the face give 0.07.
    if (inside) return sphere.radius + toFace;
    return sphere.radius - glm::length(sphere.centre - closest);
}

float Overlap(const Sphere& a, const Sphere& b) { return a.radius + b.radius - glm::length(a.centre - b.centre); }

} // namespace

float OverlapDepth(const Collider& a, const Collider& b) {
    const ColliderShape shapeA = a.Shape();
    const ColliderShape shapeB = b.Shape();
    using Kind = ColliderShape::Kind;
    if (shapeA.kind == Kind::Box && shapeB.kind == Kind::Box) return Overlap(WorldBox(a, shapeA), WorldBox(b, shapeB));
    if (shapeA.kind == Kind::Box && shapeB.kind == Kind::Sphere) return Overlap(WorldBox(a, shapeA), WorldSphere(b, shapeB));
    // Swapped to fit the box-first overload; the depth is the same either way round.
    if (shapeA.kind == Kind::Sphere && shapeB.kind == Kind::Box) return Overlap(WorldBox(b, shapeB), WorldSphere(a, shapeA));
    if (shapeA.kind == Kind::Sphere && shapeB.kind == Kind::Sphere) return Overlap(WorldSphere(a, shapeA), WorldSphere(b, shapeB));
    throw std::invalid_argument("OverlapDepth measures boxes and spheres only: '" + a.GetObject().Name() + "' and '" +
                                b.GetObject().Name() + "'");
}

} // namespace hf::test
