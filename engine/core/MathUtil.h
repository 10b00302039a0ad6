#pragma once
// Math vocabulary of the engine (GLM) and the conversions every module shares.
// Euler angles are degrees and apply z first, then x, then y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace hf {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

namespace math {

Quat FromEuler(const Vec3& degrees);
// Angles in [0, 360); x is taken in [-90, 90] before wrapping.
Vec3 ToEuler(const Quat& rotation);
// Normalised interpolation between two rotations along the shorter arc.
Quat Nlerp(const Quat& from, const Quat& to, float t);
float Clamp01(float value);

} // namespace math
} // namespace hf
