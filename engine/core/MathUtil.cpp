/*
 * Converts between Euler degrees and quaternions and blends rotations. ToEuler must undo the y * x
 * * z product of FromEuler, so the two change together.
 */
#include "engine/core/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace hf::math {
namespace {

// fmod keeps the sign, so -90 becomes 270. Values within about 0.0001 of a full turn become 0,
// which hides rounding noise.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    if (wrapped >= 360.0f - 1e-4f) wrapped = 0;
    return wrapped;
}

} // namespace

Quat FromEuler(const Vec3& degrees) {
    const Vec3 r = glm::radians(degrees);
    const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
    return qy * qx * qz;
}

Vec3 ToEuler(const Quat& rotation) {
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push this just past 1, where asin gives NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the whole turn about the vertical into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Quat Nlerp(const Quat& from, const Quat& to, float t) {
    // q and -q are the same rotation; the nearer one gives the shorter arc.
    const Quat target = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(from * (1 - t) + target * t);
}

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

} // namespace hf::math
