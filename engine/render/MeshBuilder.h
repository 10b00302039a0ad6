#pragma once
// Meshes for the primitive kinds, centred on the origin, built in their real
// dimensions (so lighting and outlines need no scale in the world matrix).
#include "engine/render/DrawList.h"
#include "engine/render/MeshData.h"

#include <vector>

namespace hf {

class MeshBuilder {
public:
    static constexpr int Segments = 24;  // around the y axis
    static constexpr int Rings = 12;     // pole to pole of a sphere

    static MeshData Box(const glm::vec3& size);
    static MeshData Sphere(float radius);
    static MeshData Capsule(float radius, float height);  // height includes both caps
    static MeshData Cylinder(float radius, float height);
    static MeshData Quad(const glm::vec2& size);          // in the xy plane, facing -z (toward the camera)
    // Hull of the points; fewer than four points off one plane give an empty mesh.
    static MeshData ConvexHull(const std::vector<glm::vec3>& points);

    // Dispatches on a draw's kind and size as DrawList documents them.
    static MeshData ForDraw(const MeshDraw& draw);

private:
    static void ComputeOutlineNormals(MeshData& mesh);
};

} // namespace hf
