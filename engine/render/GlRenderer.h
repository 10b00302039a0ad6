#pragma once
// Draws a DrawList with OpenGL 3.3 core: lit, outlined meshes, camera-facing
// particles, then the UI (quads and text) in screen pixels. Needs a current
// context; the desktop app owns one.
#include "engine/render/DrawList.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace hf {

class GlRenderer {
public:
    // Throws std::runtime_error when the context lacks what the renderer needs.
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // viewport: where the reference screen lies in the framebuffer (x, y from the bottom, width, height).
    void Render(const DrawList& list, const glm::ivec2& framebufferSize, const glm::ivec4& viewport);

    // The back buffer, RGBA8, rows bottom-up.
    std::vector<std::uint8_t> ReadBackBuffer(const glm::ivec2& framebufferSize) const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace hf
