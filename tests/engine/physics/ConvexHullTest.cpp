/*
 * Builds convex hulls from point sets and checks the triangles by geometry rather than against
 * stored lists, so a different but valid triangulation still passes. The helpers test that the
 * surface is closed, that its faces wind outward with no input point outside, and that it encloses
 * the expected volume. The last tests cover input without volume and the mesh that MeshBuilder
 * makes from a hull.
 */
#include "engine/physics/ConvexHull.h"
#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace hf {
namespace {

std::vector<glm::vec3> CubeCorners(float half) {
    std::vector<glm::vec3> corners;
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose the signs of x, y and z: i = 5 (binary 101) gives (half,
        // -half, half).
        corners.push_back({i & 1 ? half : -half, i & 2 ? half : -half, i & 4 ? half : -half});
    }
    return corners;
}

// Every edge is walked once each way: the triangles close the surface with no hole or overlap.
void ExpectClosed(const std::vector<ConvexHull::Face>& faces) {
    // Corners match by exact float value, so triangles that share a corner must hold identical
    // coordinates, not merely close ones.
    auto key = [](const glm::vec3& v) { return std::tuple(v.x, v.y, v.z); };
    std::map<std::pair<std::tuple<float, float, float>, std::tuple<float, float, float>>, int> edges;
    for (const auto& face : faces) {
        for (int e = 0; e < 3; ++e) ++edges[{key(face.corners[e]), key(face.corners[(e + 1) % 3])}];
    }
    for (const auto& [edge, count] : edges) {
        EXPECT_EQ(count, 1) << "an edge walked twice the same way";
        // In a closed surface the neighbouring triangle walks a shared edge backwards, so a to b
        // in one needs exactly one b to a in another.
        auto reverse = edges.find({edge.second, edge.first});
        EXPECT_TRUE(reverse != edges.end() && reverse->second == 1) << "an open edge";
    }
}

// Adds the signed volumes of the tetrahedra from the origin to each triangle. The sum is the
// enclosed volume only for a closed surface, and it is positive when the faces wind outward,
// wherever the origin lies.
float Volume(const std::vector<ConvexHull::Face>& faces) {
    float sixTimes = 0;
    for (const auto& face : faces) {
        sixTimes += glm::dot(face.corners[0], glm::cross(face.corners[1], face.corners[2]));
    }
    return sixTimes / 6;
}

void ExpectClosedAndOutward(const std::vector<ConvexHull::Face>& faces, const std::vector<glm::vec3>& points) {
    ExpectClosed(faces);
    // The average of the points lies strictly inside any hull that has volume, so an outward
    // normal must point away from it.
    glm::vec3 centre(0.0f);
    for (const auto& p : points) centre += p;
    centre /= static_cast<float>(points.size());
    for (const auto& face : faces) {
        glm::vec3 normal = face.Normal();
        EXPECT_GT(glm::dot(normal, face.corners[0] - centre), 0.0f) << "faces wind outward";
        for (const auto& p : points) EXPECT_LE(glm::dot(normal, p - face.corners[0]), 1e-4f) << "no point outside";
    }
}

TEST(ConvexHullTest, InteriorAndDuplicatePointsDoNotChangeTheHull) {
    auto points = CubeCorners(1);
    points.push_back({0, 0, 0});
    points.push_back({0.5f, -0.2f, 0.3f});
    points.push_back(points[3]);
    points.push_back({0, 1, 0});  // on a face
    auto faces = ConvexHull::Build(points);
    // Six square sides of two triangles each; the point on the side y = 1 must not split it
    // further.
    EXPECT_EQ(faces.size(), 12u);
    ExpectClosedAndOutward(faces, points);
    EXPECT_NEAR(Volume(faces), 8.0f, 1e-4f);
}

TEST(ConvexHullTest, ThinBladeKeepsItsShape) {
    // A blade a millimetre thick, far from the origin, as weapon models place them.
    std::vector<glm::vec3> points = {{2.0f, 5.0f, -0.0005f}, {2.04f, 5.0f, -0.0005f}, {2.02f, 5.9f, -0.0005f},
                                     {2.0f, 5.0f, 0.0005f},  {2.04f, 5.0f, 0.0005f},  {2.02f, 5.9f, 0.0005f}};
    auto faces = ConvexHull::Build(points);
    EXPECT_EQ(faces.size(), 8u) << "two triangles and three side quads";
    ExpectClosedAndOutward(faces, points);
    // Triangle area times thickness, 0.018 * 0.001 = 0.000018, so the tolerance has to be far
    // smaller than in the cube test.
    EXPECT_NEAR(Volume(faces), 0.5f * 0.04f * 0.9f * 0.001f, 1e-6f);
}

TEST(ConvexHullTest, RoundPointCloudGivesAClosedHull) {
    std::vector<glm::vec3> points;
    for (int i = 0; i < 60; ++i) {
        // y runs from about 0.983 down to -0.983, so no point sits on a pole. Each point lies on
        // the unit sphere before scaling, and the stretched sphere is still strictly convex, which
        // makes each one a hull corner.
        float a = static_cast<float>(i) * 2.39996f, y = 1.0f - 2.0f * (static_cast<float>(i) + 0.5f) / 60.0f;
        float r = std::sqrt(1 - y * y);
        points.push_back({r * std::cos(a) * 0.3f, y * 0.5f, r * std::sin(a) * 0.2f});
    }
    auto faces = ConvexHull::Build(points);
    // With 60 corners that is 116 triangles.
    EXPECT_EQ(faces.size(), 2 * points.size() - 4) << "every point on the hull: Euler's formula";
    ExpectClosedAndOutward(faces, points);
}

TEST(ConvexHullTest, PointsWithoutVolumeGiveNothing) {
    // In order: no points, too few, all coincident, all on one line, all in one plane.
    std::vector<std::vector<glm::vec3>> degenerate = {
        {},
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}},
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0.5f, 0.5f, 0}},
    };
    for (const auto& points : degenerate) {
        EXPECT_TRUE(ConvexHull::Build(points).empty()) << points.size() << " points";
        EXPECT_TRUE(MeshBuilder::ConvexHull(points).Empty());
    }
}

TEST(ConvexHullTest, HullMeshHasFlatNormalsPerTriangle) {
    auto mesh = MeshBuilder::ConvexHull(CubeCorners(0.5f));
    // Twelve triangles with three indices each.
    ASSERT_EQ(mesh.indices.size(), 36u);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto& a = mesh.vertices[mesh.indices[i]];
        EXPECT_EQ(a.normal, mesh.vertices[mesh.indices[i + 1]].normal);
        float largest = std::max({std::abs(a.normal.x), std::abs(a.normal.y), std::abs(a.normal.z)});
        EXPECT_NEAR(largest, 1.0f, 1e-5f) << "cube faces are axis aligned";
    }
}

} // namespace
} // namespace hf
