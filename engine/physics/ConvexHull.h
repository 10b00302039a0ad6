#pragma once
// Convex hull of a collider's points (tens of points), as triangles for drawing; it
// lives with the physics, which owns the library that computes it.
// Faces wind counter-clockwise seen from outside.
#include <glm/glm.hpp>

#include <array>
#include <vector>

namespace hf {

class ConvexHull {
public:
    struct Face {
        std::array<glm::vec3, 3> corners;
        glm::vec3 Normal() const;
    };

    // Empty when the points do not span a volume (fewer than four off one plane).
    static std::vector<Face> Build(const std::vector<glm::vec3>& points);
};

} // namespace hf
