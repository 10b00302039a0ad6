#pragma once
// Collects textured, coloured quads and draws them in as few calls as the
// changes of texture and shading mode allow, keeping their order.
#include "engine/render/internal/GlApi.h"
#include "engine/render/internal/GlProgram.h"

#include <glm/glm.hpp>

#include <array>
#include <vector>

namespace hf {

class GlQuadBatch {
public:
    enum class Mode { Plain = 0, Texture = 1, Coverage = 2, Disc = 3 };

    GlQuadBatch();
    ~GlQuadBatch();
    GlQuadBatch(const GlQuadBatch&) = delete;
    GlQuadBatch& operator=(const GlQuadBatch&) = delete;

    void Begin(GlProgram& program, const glm::mat4& projection);
    // Corners counter-clockwise from the bottom-left; uvRect is u0, v0, u1, v1 with v0 at the top.
    void Add(const std::array<glm::vec3, 4>& corners, const glm::vec4& uvRect, const glm::vec4& colour,
             GLuint texture, Mode mode);
    void Flush();

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::vec4 colour;
    };

    GLuint _vertexArray = 0;
    GLuint _vertexBuffer = 0;
    GlProgram* _program = nullptr;
    GLuint _texture = 0;
    Mode _mode = Mode::Plain;
    std::vector<Vertex> _vertices;
};

} // namespace hf
