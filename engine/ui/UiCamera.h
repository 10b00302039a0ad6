#pragma once
// What the UI needs of a camera: the scene's camera component implements this, so
// canvases rendered through a camera (or living in the world) can map between
// screen pixels (x right, y up from the bottom-left) and world space.
#include "engine/core/MathUtil.h"

namespace hf {

class UiCamera {
public:
    virtual ~UiCamera() = default;

    virtual Vec2 WorldToScreenPoint(const Vec3& world) const = 0;
    // The point at `distance` along the camera's forward axis that lands on `screen`.
    virtual Vec3 ScreenToWorldPoint(const Vec2& screen, float distance) const = 0;
};

} // namespace hf
