/*
 * Binds a mesh renderer's content fields and refuses convex points whose hull would be flat. The
 * points are gathered in a local list, tested by SpansVolume and only then moved into the
 * renderer.
 */
#include "engine/scene/MeshRenderer.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"

namespace hf {
namespace {

// Whether the points enclose some volume: a hull of points on one plane or line has no
// faces to draw. The tolerance scales with the points' extent.
bool SpansVolume(const std::vector<Vec3>& points) {
    // Needs a non-empty list, which is why the loader checks the count before calling.
    const Vec3& a = points.front();
    auto farthest = [&](auto&& distance) {
        return *std::max_element(points.begin(), points.end(),
                                 [&](const Vec3& p, const Vec3& q) { return distance(p) < distance(q); });
    };
    // Each step takes the farthest point: b from a, c from the line a-b, d from the plane a-b-c.
    // If the farthest adds no new dimension, no other point can.
    const Vec3 b = farthest([&](const Vec3& p) { return glm::length(p - a); });
    const float extent = glm::length(b - a);
    if (extent <= 1e-6f) return false;
    const Vec3 c = farthest([&](const Vec3& p) { return glm::length(glm::cross(p - a, b - a)); });
    const Vec3 normal = glm::cross(b - a, c - a);
    // The cross product's length is extent times c's distance from the line, hence the squared
    // extent. With extent 2 the limit is 4e-5, a distance of 2e-5.
    if (glm::length(normal) <= 1e-5f * extent * extent) return false;
    const Vec3 unit = glm::normalize(normal);
    const Vec3 d = farthest([&](const Vec3& p) { return std::abs(glm::dot(p - a, unit)); });
    return std::abs(glm::dot(d - a, unit)) > 1e-5f * extent;
}

} // namespace

void MeshRenderer::DescribeFields(Binder<MeshRenderer>& binder) {
    binder.Enum("kind", &MeshRenderer::kind, PrimitiveKindNames)
        .Field("size", &MeshRenderer::size)
        .Field("outlined", &MeshRenderer::outlined)
        .Custom("convexPoints", &MeshRenderer::convexPoints, [](MeshRenderer& renderer, const FieldValue& value) {
            if (!value.IsArray() || value.Size() < 4) value.Fail("a convex mesh needs at least 4 points");
            std::vector<Vec3> points;
            for (std::size_t i = 0; i < value.Size(); ++i) points.push_back(value.At(i).AsVec3());
            if (!SpansVolume(points)) value.Fail("the points lie on one plane, so their hull has no volume");
            renderer.convexPoints = std::move(points);
        })
        .Custom("material", &MeshRenderer::SharedMaterial, [](MeshRenderer& renderer, const FieldValue& value) {
            renderer.SetSharedMaterial(value.AsAsset<Material>());
        });
}

const Mat4& MeshRenderer::WorldMatrix() const { return GetTransform().LocalToWorld(); }

} // namespace hf
