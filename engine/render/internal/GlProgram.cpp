/*
 * Compiles two shader stages, links them into a program and sets its uniforms by name. Each Set
 * acts on the program currently in use, so Use must come first. Construction and destruction both
 * need a current context.
 */
#include "engine/render/internal/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include <stdexcept>
#include <vector>

namespace hf {

namespace {

GLuint Compile(GLenum stage, const char* source) {
    GLuint shader = gl::CreateShader(stage);
    gl::ShaderSource(shader, 1, &source, nullptr);
    gl::CompileShader(shader);
    GLint ok = 0;
    gl::GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // A log longer than the buffer is cut to 2047 characters and a terminating zero.
        std::vector<char> log(2048);
        gl::GetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        gl::DeleteShader(shader);
        throw std::runtime_error(std::string("shader does not compile: ") + log.data());
    }
    return shader;
}

} // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    // If the fragment stage throws, the vertex shader has no other owner and is deleted before the
    // error goes on.
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        gl::DeleteShader(vertex);
        throw;
    }
    _program = gl::CreateProgram();
    gl::AttachShader(_program, vertex);
    gl::AttachShader(_program, fragment);
    gl::LinkProgram(_program);
    // Attached shaders are only marked for deletion here; they go when the program does.
    gl::DeleteShader(vertex);
    gl::DeleteShader(fragment);
    GLint ok = 0;
    gl::GetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::vector<char> log(2048);
        gl::GetProgramInfoLog(_program, static_cast<GLsizei>(log.size()), nullptr, log.data());
        // The destructor will not run after this throw, so the program is deleted by hand.
        gl::DeleteProgram(_program);
        throw std::runtime_error(std::string("shader program does not link: ") + log.data());
    }
}

GlProgram::~GlProgram() { gl::DeleteProgram(_program); }

void GlProgram::Use() const { gl::UseProgram(_program); }

// An unknown or optimised-away uniform yields -1, which is cached too; OpenGL ignores a Set to
// that location.
GLint GlProgram::Location(const char* name) {
    auto found = _locations.find(name);
    if (found != _locations.end()) return found->second;
    return _locations[name] = gl::GetUniformLocation(_program, name);
}

// GL_FALSE means no transposing, as glm already stores matrices by column.
void GlProgram::Set(const char* name, const glm::mat4& value) {
    gl::UniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}
void GlProgram::Set(const char* name, const glm::vec4& value) { gl::Uniform4fv(Location(name), 1, glm::value_ptr(value)); }
void GlProgram::Set(const char* name, const glm::vec3& value) { gl::Uniform3fv(Location(name), 1, glm::value_ptr(value)); }
void GlProgram::Set(const char* name, float value) { gl::Uniform1f(Location(name), value); }
void GlProgram::Set(const char* name, int value) { gl::Uniform1i(Location(name), value); }

} // namespace hf
