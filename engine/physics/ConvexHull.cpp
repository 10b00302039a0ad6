#include "engine/physics/ConvexHull.h"

#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>

#include "engine/physics/internal/BulletMath.h"

namespace hf {

namespace {

using physics::FromBt;

// Bullet gives planar polygons; a fan from each polygon's first corner triangulates it.
std::vector<ConvexHull::Face> Triangulate(const btConvexHullComputer& hull) {
    std::vector<ConvexHull::Face> faces;
    for (int f = 0; f < hull.faces.size(); ++f) {
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[f]];
        const glm::vec3 apex = FromBt(hull.vertices[first->getSourceVertex()]);
        for (const auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != first->getSourceVertex();
             edge = edge->getNextEdgeOfFace()) {
            faces.push_back({{apex, FromBt(hull.vertices[edge->getSourceVertex()]),
                              FromBt(hull.vertices[edge->getTargetVertex()])}});
        }
    }
    return faces;
}

// Six times the enclosed volume: each face spans a signed tetrahedron with the apex.
float SixTimesVolume(const std::vector<ConvexHull::Face>& faces, const glm::vec3& apex) {
    float volume = 0;
    for (const auto& face : faces) {
        const auto& [a, b, c] = face.corners;
        volume += glm::dot(a - apex, glm::cross(b - apex, c - apex));
    }
    return volume;
}

} // namespace

glm::vec3 ConvexHull::Face::Normal() const {
    return glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
}

std::vector<ConvexHull::Face> ConvexHull::Build(const std::vector<glm::vec3>& points) {
    if (points.size() < 4) return {};
    glm::vec3 low = points[0], high = points[0];
    for (const auto& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const float size = glm::length(high - low);
    if (size <= 0) return {};

    btConvexHullComputer hull;
    hull.compute(&points[0].x, sizeof(glm::vec3), static_cast<int>(points.size()), 0, 0);
    auto faces = Triangulate(hull);
    // A flat set comes back as a two-sided polygon: no volume, nothing to draw.
    const float flatness = 1e-5f;
    if (faces.size() < 4 || SixTimesVolume(faces, low) <= flatness * size * size * size) return {};
    return faces;
}

} // namespace hf
