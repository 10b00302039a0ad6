#pragma once
// GPU meshes for draws, built on first use and kept by kind and size (or, for
// convex hulls, by the points' content) so a ragdoll's limbs share buffers.
#include "engine/render/DrawList.h"
#include "engine/render/internal/GlApi.h"

#include <array>
#include <cstdint>
#include <map>

namespace hf {

class GlMeshCache {
public:
    struct GpuMesh {
        GLuint vertexArray = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLsizei indexCount = 0;
    };

    ~GlMeshCache();
    const GpuMesh& Get(const MeshDraw& draw);

private:
    using Key = std::array<std::int64_t, 5>;
    static constexpr std::size_t MaximumMeshes = 2048;  // past this, everything is rebuilt on demand

    static Key KeyFor(const MeshDraw& draw);
    static GpuMesh Upload(const MeshDraw& draw);
    void Release();

    std::map<Key, GpuMesh> _meshes;
};

} // namespace hf
