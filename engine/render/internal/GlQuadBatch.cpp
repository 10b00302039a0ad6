/*
 * Gathers quads as triangles on the CPU and draws them together while texture and mode stay the
 * same. Begin picks the program, Add collects and flushes at each change, and the caller must end
 * with Flush or the last quads are not drawn. The program must outlive its use here and still be
 * current when Flush sets uMode.
 */
#include "engine/render/internal/GlQuadBatch.h"

#include <cstddef>

namespace hf {

GlQuadBatch::GlQuadBatch() {
    gl::GenVertexArrays(1, &_vertexArray);
    gl::GenBuffers(1, &_vertexBuffer);
    gl::BindVertexArray(_vertexArray);
    gl::BindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, position)));
    gl::EnableVertexAttribArray(1);
    gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    gl::EnableVertexAttribArray(2);
    gl::VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, colour)));
    gl::BindVertexArray(0);
}

GlQuadBatch::~GlQuadBatch() {
    gl::DeleteBuffers(1, &_vertexBuffer);
    gl::DeleteVertexArrays(1, &_vertexArray);
}

void GlQuadBatch::Begin(GlProgram& program, const glm::mat4& projection) {
    _program = &program;
    _program->Use();
    _program->Set("uProjection", projection);
    _program->Set("uTexture", 0);
    _vertices.clear();
}

void GlQuadBatch::Add(const std::array<glm::vec3, 4>& corners, const glm::vec4& uvRect, const glm::vec4& colour,
                      GLuint texture, Mode mode) {
    // Flush must run before the new state is stored, because it draws the waiting quads with the
    // old one.
    if (texture != _texture || mode != _mode) {
        Flush();
        _texture = texture;
        _mode = mode;
    }
    // With v0 at the top, the bottom-left corner takes (u0, v1) and the top-right (u1, v0).
    const glm::vec2 uvs[4] = {{uvRect.x, uvRect.w}, {uvRect.z, uvRect.w}, {uvRect.z, uvRect.y}, {uvRect.x, uvRect.y}};
    // Two triangles share the diagonal from corner 0 to corner 2, making six vertices a quad.
    for (int corner : {0, 1, 2, 0, 2, 3}) _vertices.push_back({corners[corner], uvs[corner], colour});
}

void GlQuadBatch::Flush() {
    if (_vertices.empty() || !_program) return;
    _program->Set("uMode", static_cast<int>(_mode));
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, _texture);
    gl::BindVertexArray(_vertexArray);
    gl::BindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data(),
                   GL_STREAM_DRAW);
    gl::DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    gl::BindVertexArray(0);
    _vertices.clear();
}

} // namespace hf
