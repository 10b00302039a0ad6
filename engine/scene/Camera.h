#pragma once
// Perspective camera looking along its object's +z with +y up, so that on screen +x of
// the camera is to the right. Screen points are in pixels, x to the right and y up from
// the bottom-left corner, z the distance in front of the camera along its view.
//
// The view matrix maps into GL's view space (looking toward -z); since the world's
// camera looks toward +z it mirrors z, so triangle winding seen through it is reversed
// (the GL renderer picks the front face from the sign of the view's determinant).
//
// It is the UI's camera too: canvases rendered through it or living in the world map
// their points with it.
#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/ui/UiCamera.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {

class Camera : public Component, public UiCamera {
public:
    static void DescribeFields(Binder<Camera>& binder);
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    bool main = true;  // the camera the game looks through; helper cameras set it off
    Color backgroundColor{0.2f, 0.25f, 0.3f, 1};

    // The first active, enabled camera marked main, in scene order; null when there is none.
    static Camera* Main(World& world);

    void OnEnable() override;
    void OnDisable() override;

    float PixelWidth() const;
    float PixelHeight() const;
    float Aspect() const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    // Screen pixel (x, y) and, as z, the distance in front of the camera.
    Vec3 WorldToScreen(const Vec3& world) const;
    // The world point shown at screen pixel (x, y), `screen.z` in front of the camera.
    Vec3 ScreenToWorld(const Vec3& screen) const;

    Vec2 WorldToScreenPoint(const Vec3& world) const override { return Vec2(WorldToScreen(world)); }
    Vec3 ScreenToWorldPoint(const Vec2& screen, float distance) const override {
        return ScreenToWorld(Vec3(screen, distance));
    }
};

} // namespace hf
