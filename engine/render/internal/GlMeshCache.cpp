/*
 * Builds vertex and index buffers for a draw the first time its shape is asked for and hands the
 * same ones out afterwards. Get derives a key, looks it up, and on a miss has Upload turn
 * MeshBuilder's data into GL objects. Releasing deletes those objects, so the context must still
 * be current when the cache is destroyed.
 */
#include "engine/render/internal/GlMeshCache.h"

#include "engine/render/MeshBuilder.h"

#include <cmath>
#include <cstddef>
#include <cstring>

namespace hf {

namespace {

// Steps of 0.0001 make nearly equal sizes share a key: 0.25 and 0.25001 both give 2500.
std::int64_t Quantise(float value) { return std::llround(static_cast<double>(value) * 10000.0); }

std::int64_t HashPoints(const std::vector<glm::vec3>& points) {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a over the coordinates' bytes
    for (const auto& point : points) {
        unsigned char bytes[sizeof(glm::vec3)];
        std::memcpy(bytes, &point, sizeof bytes);
        for (unsigned char byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
    }
    return static_cast<std::int64_t>(hash);
}

} // namespace

GlMeshCache::~GlMeshCache() { Release(); }

// The points slot stays 0 for other kinds and for a convex draw without points.
GlMeshCache::Key GlMeshCache::KeyFor(const MeshDraw& draw) {
    std::int64_t points = draw.kind == PrimitiveKind::Convex && draw.convexPoints ? HashPoints(*draw.convexPoints) : 0;
    return {static_cast<std::int64_t>(draw.kind), Quantise(draw.size.x), Quantise(draw.size.y), Quantise(draw.size.z),
            points};
}

// The reference stays valid until the cache is emptied, which a later Get may do when it misses
// with 2048 meshes held.
const GlMeshCache::GpuMesh& GlMeshCache::Get(const MeshDraw& draw) {
    Key key = KeyFor(draw);
    auto found = _meshes.find(key);
    if (found != _meshes.end()) return found->second;
    if (_meshes.size() >= MaximumMeshes) Release();
    return _meshes.emplace(key, Upload(draw)).first->second;
}

GlMeshCache::GpuMesh GlMeshCache::Upload(const MeshDraw& draw) {
    MeshData data = MeshBuilder::ForDraw(draw);
    GpuMesh mesh;
    mesh.indexCount = static_cast<GLsizei>(data.indices.size());
    gl::GenVertexArrays(1, &mesh.vertexArray);
    gl::GenBuffers(1, &mesh.vertexBuffer);
    gl::GenBuffers(1, &mesh.indexBuffer);
    gl::BindVertexArray(mesh.vertexArray);
    gl::BindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                   data.vertices.data(), GL_STATIC_DRAW);
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                   data.indices.data(), GL_STATIC_DRAW);
    // The order sets attribute locations 0, 1 and 2, which the mesh vertex shader declares.
    const std::size_t offsets[] = {offsetof(MeshVertex, position), offsetof(MeshVertex, normal),
                                   offsetof(MeshVertex, outlineNormal)};
    for (GLuint attribute = 0; attribute < 3; ++attribute) {
        gl::EnableVertexAttribArray(attribute);
        gl::VertexAttribPointer(attribute, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                                reinterpret_cast<const void*>(offsets[attribute]));
    }
    // The vertex array remembers its index buffer; unbinding it keeps later index buffer bindings
    // from changing this mesh.
    gl::BindVertexArray(0);
    return mesh;
}

void GlMeshCache::Release() {
    for (auto& [key, mesh] : _meshes) {
        gl::DeleteVertexArrays(1, &mesh.vertexArray);
        gl::DeleteBuffers(1, &mesh.vertexBuffer);
        gl::DeleteBuffers(1, &mesh.indexBuffer);
    }
    _meshes.clear();
}

} // namespace hf
