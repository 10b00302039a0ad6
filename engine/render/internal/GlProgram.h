#pragma once
// A linked shader program with uniform lookups cached by name.
#include "engine/render/internal/GlApi.h"

#include <glm/glm.hpp>

#include <string>
#include <unordered_map>

namespace hf {

class GlProgram {
public:
    // Throws std::runtime_error with the driver's log when compiling or linking fails.
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;
    void Set(const char* name, const glm::mat4& value);
    void Set(const char* name, const glm::vec4& value);
    void Set(const char* name, const glm::vec3& value);
    void Set(const char* name, float value);
    void Set(const char* name, int value);

private:
    GLint Location(const char* name);

    GLuint _program = 0;
    std::unordered_map<std::string, GLint> _locations;
};

} // namespace hf
