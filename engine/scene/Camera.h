#pragma once
// Perspective camera looking along its object's +z with +y up, so that on screen +x of
// the camera is to the right. Screen points are in pixels, x to the right and y up from
// the bottom-left corner, z the distance in front of the camera along its view.
//
// The view matrix maps into GL's view space (looking toward -z); since the world's
// camera looks toward +z it mirrors z, so triangle winding seen through it is reversed.
#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"

namespace hf {

class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    bool main = true;  // the camera the game looks through; helper cameras set it off
    Color backgroundColor{0.2f, 0.25f, 0.3f, 1};

    // The first active, enabled camera marked main, in scene order; null when there is none.
    static Camera* Main(World& world);

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToScreenPoint(const Vec3& world) const;
    // The world point shown at screen pixel (x, y), `screen.z` in front of the camera.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
};

} // namespace hf
