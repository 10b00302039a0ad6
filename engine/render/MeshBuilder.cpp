/*
 * Turns primitive dimensions or a set of points into indexed triangle lists on the CPU. Flat faces
 * come from AddFace, round shapes from AddLathe, which sweeps a top-down outline around the y
 * axis, with AddCap closing a cylinder. These helpers append to the mesh they are given and offset
 * their indices by the vertices already there, so several can build one mesh.
 * ComputeOutlineNormals, where used, has to run last because it averages over the whole mesh.
 */
#include "engine/render/MeshBuilder.h"

#include "engine/physics/ConvexHull.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <map>
#include <tuple>
#include <utility>

namespace hf {

namespace {

// A point of a surface of revolution's outline, from the top down.
struct ProfilePoint {
    // Distance from the y axis; 0 collapses the whole ring to one point, as at a sphere's top
    // pole.
    float radius;
    float y;
    glm::vec2 normal;  // radial and vertical parts
};

// Adds a rectangle with four vertices of its own, so adjoining faces keep sharp shading normals. u
// cross v must equal normal, or the winding reverses and the face points inwards; for normal +x, u
// = +y and v = +z fit.
void AddFace(MeshData& mesh, const glm::vec3& normal, const glm::vec3& u, const glm::vec3& v,
             const glm::vec3& halfSize) {
    auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& corner : corners) {
        // The three directions lie on different axes, so each is scaled by its own half extent: a
        // 2 x 4 x 6 box gets its +x face at x = 1, with y = -2 or 2 and z = -3 or 3.
        glm::vec3 position = (normal + u * corner.x + v * corner.y) * halfSize;
        mesh.vertices.push_back({position, normal, normal});
    }
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
}

glm::vec3 AroundY(float radial, float y, float angle) {
    return {radial * std::cos(angle), y, radial * std::sin(angle)};
}

void AddLathe(MeshData& mesh, const std::vector<ProfilePoint>& profile) {
    auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const auto& point : profile) {
        // The loop includes Segments itself, giving 25 vertices per ring for 24 segments. The last
        // closes the turn, so the index loop can use j + 1 without wrapping.
        for (int j = 0; j <= MeshBuilder::Segments; ++j) {
            float angle = glm::two_pi<float>() * static_cast<float>(j) / MeshBuilder::Segments;
            glm::vec3 normal = glm::normalize(AroundY(point.normal.x, point.normal.y, angle));
            mesh.vertices.push_back({AroundY(point.radius, point.y, angle), normal, normal});
        }
    }
    const std::uint32_t stride = MeshBuilder::Segments + 1;
    for (std::uint32_t i = 0; i + 1 < profile.size(); ++i) {
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(MeshBuilder::Segments); ++j) {
            // a and d are on the upper ring, b and c below them on the next. The triangles face
            // outwards only while the profile descends.
            std::uint32_t a = base + i * stride + j, b = a + stride, c = b + 1, d = a + 1;
            for (std::uint32_t index : {a, c, b, a, d, c}) mesh.indices.push_back(index);
        }
    }
}

// The rim gets new vertices instead of sharing the side's, because the cap needs a vertical normal
// there.
void AddCap(MeshData& mesh, float radius, float y, bool facingUp) {
    auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
    glm::vec3 normal(0, facingUp ? 1.0f : -1.0f, 0);
    mesh.vertices.push_back({{0, y, 0}, normal, normal});
    for (int j = 0; j <= MeshBuilder::Segments; ++j) {
        float angle = glm::two_pi<float>() * static_cast<float>(j) / MeshBuilder::Segments;
        mesh.vertices.push_back({AroundY(radius, y, angle), normal, normal});
    }
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(MeshBuilder::Segments); ++j) {
        std::uint32_t current = centre + 1 + j, next = current + 1;
        // Angles grow clockwise seen from above, so centre, next, current faces up; the swap
        // reverses that for the lower cap.
        if (!facingUp) std::swap(current, next);
        for (std::uint32_t index : {centre, next, current}) mesh.indices.push_back(index);
    }
}

// Half a sphere's outline, from its pole to its equator (or the reverse), lifted by yOffset.
void AppendHemisphere(std::vector<ProfilePoint>& profile, float radius, float yOffset, bool upper) {
    int steps = MeshBuilder::Rings / 2;
    for (int i = 0; i <= steps; ++i) {
        // With 6 steps of 15 degrees, the upper half runs from 0 to 90 degrees off the top pole
        // and the lower from 90 to 180, so both halves descend as AddLathe requires.
        float polar = glm::half_pi<float>() * static_cast<float>(upper ? i : steps + i) / steps;
        glm::vec2 normal(std::sin(polar), std::cos(polar));
        profile.push_back({radius * normal.x, yOffset + radius * normal.y, normal});
    }
}

} // namespace

MeshData MeshBuilder::Box(const glm::vec3& size) {
    MeshData mesh;
    glm::vec3 half = size * 0.5f;
    const glm::vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    AddFace(mesh, x, y, z, half);
    AddFace(mesh, -x, z, y, half);
    AddFace(mesh, y, z, x, half);
    AddFace(mesh, -y, x, z, half);
    AddFace(mesh, z, x, y, half);
    AddFace(mesh, -z, y, x, half);
    ComputeOutlineNormals(mesh);
    return mesh;
}

MeshData MeshBuilder::Sphere(float radius) {
    std::vector<ProfilePoint> profile;
    AppendHemisphere(profile, radius, 0, true);
    profile.pop_back();  // the equator is the first point of the lower half
    AppendHemisphere(profile, radius, 0, false);
    MeshData mesh;
    AddLathe(mesh, profile);
    ComputeOutlineNormals(mesh);
    return mesh;
}

MeshData MeshBuilder::Capsule(float radius, float height) {
    // Radius 0.5 and height 2 give 0.5, a straight part from y = -0.5 to 0.5. A height below the
    // diameter is clamped to 0, which leaves a sphere.
    float halfCylinder = std::max(height * 0.5f - radius, 0.0f);
    std::vector<ProfilePoint> profile;
    AppendHemisphere(profile, radius, halfCylinder, true);
    // Both equator rings stay, unlike in Sphere, because the strip between them is the straight
    // side.
    AppendHemisphere(profile, radius, -halfCylinder, false);
    MeshData mesh;
    AddLathe(mesh, profile);
    ComputeOutlineNormals(mesh);
    return mesh;
}

MeshData MeshBuilder::Cylinder(float radius, float height) {
    float half = height * 0.5f;
    MeshData mesh;
    AddLathe(mesh, {{radius, half, {1, 0}}, {radius, -half, {1, 0}}});
    AddCap(mesh, radius, half, true);
    AddCap(mesh, radius, -half, false);
    ComputeOutlineNormals(mesh);
    return mesh;
}

MeshData MeshBuilder::Quad(const glm::vec2& size) {
    MeshData mesh;
    AddFace(mesh, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}, {size.x * 0.5f, size.y * 0.5f, 0.0f});
    return mesh;
}

MeshData MeshBuilder::ConvexHull(const std::vector<glm::vec3>& points) {
    MeshData mesh;
    for (const auto& face : hf::ConvexHull::Build(points)) {
        auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        glm::vec3 normal = face.Normal();
        for (const auto& corner : face.corners) mesh.vertices.push_back({corner, normal, normal});
        for (std::uint32_t i : {0u, 1u, 2u}) mesh.indices.push_back(base + i);
    }
    ComputeOutlineNormals(mesh);
    return mesh;
}

MeshData MeshBuilder::ForDraw(const MeshDraw& draw) {
    switch (draw.kind) {
    case PrimitiveKind::Box: return Box(draw.size);
    // size.x is a diameter, while size.y is the full height.
    case PrimitiveKind::Sphere: return Sphere(draw.size.x * 0.5f);
    case PrimitiveKind::Capsule: return Capsule(draw.size.x * 0.5f, draw.size.y);
    case PrimitiveKind::Cylinder: return Cylinder(draw.size.x * 0.5f, draw.size.y);
    case PrimitiveKind::Quad: return Quad(draw.size);
    case PrimitiveKind::Convex: return draw.convexPoints ? ConvexHull(*draw.convexPoints) : MeshData{};
    }
    return {};
}

void MeshBuilder::ComputeOutlineNormals(MeshData& mesh) {
    // Each distinct normal counts once per position, so a cap's many triangles do not
    // outweigh the side they meet.
    using Key = std::tuple<float, float, float>;
    std::map<Key, std::vector<glm::vec3>> normalsAt;
    for (const auto& vertex : mesh.vertices) {
        auto& normals = normalsAt[{vertex.position.x, vertex.position.y, vertex.position.z}];
        bool seen = false;
        // A dot product above 0.9999 means the unit normals are within about 0.8 degrees and count
        // as one.
        for (const auto& n : normals) seen = seen || glm::dot(n, vertex.normal) > 0.9999f;
        if (!seen) normals.push_back(vertex.normal);
    }
    for (auto& vertex : mesh.vertices) {
        glm::vec3 sum(0.0f);
        for (const auto& n : normalsAt[{vertex.position.x, vertex.position.y, vertex.position.z}]) sum += n;
        // A box corner sums three face normals to about 0.577 on each axis. Opposite normals can
        // cancel, as at the cap centres of a cylinder of height 0; normalizing would then divide
        // by zero, so the vertex keeps its own normal.
        vertex.outlineNormal = glm::length(sum) > 1e-6f ? glm::normalize(sum) : vertex.normal;
    }
}

} // namespace hf
