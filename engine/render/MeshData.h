#pragma once
// Triangle mesh on the CPU, counter-clockwise faces seen from outside.
// outlineNormal is the average normal of every vertex at the same position, so
// pushing vertices along it inflates the mesh without opening its seams.
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace hf {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec3 outlineNormal;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    bool Empty() const { return indices.empty(); }
};

} // namespace hf
