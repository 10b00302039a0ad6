#pragma once
// An axis-aligned rectangle in a layout rectangle's own space (origin at its pivot).
#include "engine/core/MathUtil.h"

namespace hf {

struct UiRect {
    Vec2 min{0};
    Vec2 size{0};

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    bool Contains(const Vec2& point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
    }
};

} // namespace hf
