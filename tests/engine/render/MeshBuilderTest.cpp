/*
 * Checks the generated primitives by their vertex and index counts, extents, winding and normals.
 * A shared table of cases feeds the count and the winding tests, so a new primitive added there
 * gets both checks. Two further tests cover outline normals at hard edges and the way a draw's
 * size is turned into mesh dimensions.
 */
#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>

namespace hf {
namespace {

struct MeshCase {
    const char* label;
    MeshData mesh;
    std::size_t vertices;
    std::size_t indices;
    glm::vec3 halfExtent;
};

// Half the bounding box, found by folding the positions into a running minimum and maximum. It
// also expects low and high to cancel out, which holds only for a mesh centred on the origin.
glm::vec3 Extent(const MeshData& mesh) {
    glm::vec3 low(1e9f), high(-1e9f);
    for (const auto& v : mesh.vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    EXPECT_NEAR(glm::length(low + high), 0.0f, 1e-4f) << "centred on the origin";
    return (high - low) * 0.5f;
}

// Expected counts follow from the topology. A ring has one vertex more than it has quads, as its
// last vertex closes the loop. A box is 6 faces of 4 vertices and 6 indices: 24 and 36. A cylinder
// has two rings for the side, two for the caps and two cap centres, with 6 side and 6 cap indices
// per segment. A capsule has one row of quads more than a sphere, and its 1.5 is the full height,
// hence 0.75.
std::vector<MeshCase> Cases() {
    constexpr std::size_t ring = MeshBuilder::Segments + 1;
    constexpr std::size_t quads = MeshBuilder::Segments;
    constexpr std::size_t rings = MeshBuilder::Rings;
    return {
        {"box", MeshBuilder::Box({1, 2, 3}), 24, 36, {0.5f, 1, 1.5f}},
        {"sphere", MeshBuilder::Sphere(0.5f), (rings + 1) * ring, rings * quads * 6, {0.5f, 0.5f, 0.5f}},
        {"capsule", MeshBuilder::Capsule(0.25f, 1.5f), (rings + 2) * ring, (rings + 1) * quads * 6, {0.25f, 0.75f, 0.25f}},
        {"cylinder", MeshBuilder::Cylinder(0.5f, 2), 4 * ring + 2, quads * 12, {0.5f, 1, 0.5f}},
        {"quad", MeshBuilder::Quad({2, 1}), 4, 6, {1, 0.5f, 0}},
    };
}

TEST(MeshBuilderTest, PrimitivesHaveTheirCountsAndDimensions) {
    for (const auto& c : Cases()) {
        EXPECT_EQ(c.mesh.vertices.size(), c.vertices) << c.label;
        EXPECT_EQ(c.mesh.indices.size(), c.indices) << c.label;
        glm::vec3 extent = Extent(c.mesh);
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(extent[axis], c.halfExtent[axis], 1e-4f) << c.label;
    }
}

TEST(MeshBuilderTest, NormalsAreUnitAndFacesWindOutward) {
    for (const auto& c : Cases()) {
        for (std::size_t i = 0; i < c.mesh.indices.size(); i += 3) {
            const auto& a = c.mesh.vertices[c.mesh.indices[i]];
            const auto& b = c.mesh.vertices[c.mesh.indices[i + 1]];
            const auto& d = c.mesh.vertices[c.mesh.indices[i + 2]];
            // The cross product points to the side from which a, b, d run counter-clockwise. A
            // positive dot product with the summed vertex normals means the winding and the
            // shading agree on which side is outside.
            glm::vec3 faceNormal = glm::cross(b.position - a.position, d.position - a.position);
            if (glm::length(faceNormal) < 1e-7f) continue;  // collapsed triangles at a pole
            glm::vec3 averageNormal = a.normal + b.normal + d.normal;
            ASSERT_GT(glm::dot(faceNormal, averageNormal), 0.0f) << c.label << " triangle " << i / 3;
        }
        for (const auto& v : c.mesh.vertices) {
            ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f) << c.label;
            ASSERT_NEAR(glm::length(v.outlineNormal), 1.0f, 1e-4f) << c.label;
        }
    }
}

TEST(MeshBuilderTest, OutlineNormalsAgreeWhereSeamsMeet) {
    // A box corner carries three face normals; the outline pushes all three copies the same way.
    auto box = MeshBuilder::Box({1, 1, 1});
    for (const auto& v : box.vertices) {
        // On a cube centred on the origin, the corner (0.5, 0.5, 0.5) lies along the sum of its
        // three face normals, so its normalised position is the expected direction.
        EXPECT_NEAR(glm::length(v.outlineNormal - glm::normalize(v.position)), 0.0f, 1e-5f);
    }
    auto cylinder = MeshBuilder::Cylinder(1, 2);
    for (const auto& v : cylinder.vertices) {
        if (glm::length(glm::vec2(v.position.x, v.position.z)) < 0.5f) continue;  // cap centres
        // At the rim, a sideways normal and a vertical cap normal of equal weight average to 45
        // degrees, so the vertical part is sqrt(0.5), about 0.707. copysign folds the bottom rim,
        // where y is negative, onto the same check.
        EXPECT_NEAR(v.outlineNormal.y * std::copysign(1.0f, v.position.y), std::sqrt(0.5f), 1e-4f);
    }
}

TEST(MeshBuilderTest, ForDrawReadsSizesAsTheDrawListDefinesThem) {
    MeshDraw capsule;
    capsule.kind = PrimitiveKind::Capsule;
    // For a capsule, x is the diameter and y the full height, so the half extents are 0.2 and 1.0.
    capsule.size = {0.4f, 2.0f, 0};
    glm::vec3 extent = Extent(MeshBuilder::ForDraw(capsule));
    EXPECT_NEAR(extent.x, 0.2f, 1e-4f);
    EXPECT_NEAR(extent.y, 1.0f, 1e-4f);

    // A hull with no points must give an empty mesh rather than fail.
    MeshDraw convexWithoutPoints;
    convexWithoutPoints.kind = PrimitiveKind::Convex;
    EXPECT_TRUE(MeshBuilder::ForDraw(convexWithoutPoints).Empty());
}

} // namespace
} // namespace hf
