/*
 * Builds a hull by starting from a tetrahedron of four spread-out points and adding the input
 * points one at a time. For each point, the faces that see it are dropped and the hole they leave
 * is closed with new faces joining its rim to the point. Faces hold indices into the input until
 * the end, so edges can be matched exactly. One interior point, fixed at the start, decides which
 * way each face looks.
 */
#include "engine/render/ConvexHull.h"

#include <algorithm>
#include <set>
#include <utility>

namespace hf {

namespace {

struct IndexedFace {
    std::array<int, 3> v;
    glm::vec3 normal;
    float offset;  // plane: dot(normal, p) == offset
};

// The swap of b and c and the negated normal go together, so the vertex order and the stored plane
// keep agreeing.
IndexedFace MakeFace(const std::vector<glm::vec3>& p, int a, int b, int c, const glm::vec3& inside) {
    glm::vec3 normal = glm::normalize(glm::cross(p[b] - p[a], p[c] - p[a]));
    if (glm::dot(normal, inside - p[a]) > 0) {
        std::swap(b, c);
        normal = -normal;
    }
    return {{a, b, c}, normal, glm::dot(normal, p[a])};
}

// Returns -1 when no distance is above zero, as when all points coincide.
int Farthest(const std::vector<glm::vec3>& p, auto&& distance) {
    int best = -1;
    float bestDistance = 0;
    for (int i = 0; i < static_cast<int>(p.size()); ++i) {
        float d = distance(p[i]);
        if (d > bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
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
    // The tolerance follows the size of the cloud: a diagonal of 10 gives 1e-4. The floor keeps it
    // above zero when all points coincide.
    const float epsilon = std::max(glm::length(high - low), 1e-6f) * 1e-5f;
    const auto& p = points;

    int a = 0;
    int b = Farthest(p, [&](const glm::vec3& q) { return glm::length(q - p[a]); });
    if (b < 0 || glm::length(p[b] - p[a]) <= epsilon) return {};
    int c = Farthest(p, [&](const glm::vec3& q) { return glm::length(glm::cross(q - p[a], p[b] - p[a])); });
    if (c < 0) return {};
    glm::vec3 planeNormal = glm::cross(p[b] - p[a], p[c] - p[a]);
    // The cross product's length is the base ab times the height of c above it, so scaling epsilon
    // by the base tests the height alone.
    if (glm::length(planeNormal) <= epsilon * glm::length(p[b] - p[a])) return {};
    planeNormal = glm::normalize(planeNormal);
    int d = Farthest(p, [&](const glm::vec3& q) { return std::abs(glm::dot(q - p[a], planeNormal)); });
    if (d < 0 || std::abs(glm::dot(p[d] - p[a], planeNormal)) <= epsilon) return {};

    glm::vec3 inside = (p[a] + p[b] + p[c] + p[d]) * 0.25f;
    std::vector<IndexedFace> faces = {MakeFace(p, a, b, c, inside), MakeFace(p, a, b, d, inside),
                                      MakeFace(p, a, c, d, inside), MakeFace(p, b, c, d, inside)};

    for (int i = 0; i < static_cast<int>(p.size()); ++i) {
        std::vector<IndexedFace> kept;
        std::set<std::pair<int, int>> visibleEdges;
        for (const auto& face : faces) {
            // Points inside, on a face or equal to a corner see no face and leave the hull as it
            // is.
            if (glm::dot(face.normal, p[i]) - face.offset > epsilon) {
                for (int e = 0; e < 3; ++e) visibleEdges.insert({face.v[e], face.v[(e + 1) % 3]});
            } else {
                kept.push_back(face);
            }
        }
        if (visibleEdges.empty()) continue;
        // The horizon is every visible edge whose reverse belongs to a face that stays.
        for (const auto& [from, to] : visibleEdges) {
            // Neighbouring faces walk a shared edge in opposite directions. If (0,1,2) and (2,1,3)
            // both go, 1-2 and 2-1 cancel and the rim is 0-1, 1-3, 3-2, 2-0.
            if (!visibleEdges.count({to, from})) kept.push_back(MakeFace(p, from, to, i, inside));
        }
        faces = std::move(kept);
    }

    std::vector<Face> result;
    result.reserve(faces.size());
    for (const auto& face : faces) result.push_back({{p[face.v[0]], p[face.v[1]], p[face.v[2]]}});
    return result;
}

} // namespace hf
