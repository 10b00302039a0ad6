#pragma once
// What the renderer reads to draw the UI: canvases in draw order (back to front),
// each with its elements in draw order. Pointers stay valid until the scene next
// changes; the renderer rebuilds the list every frame (UiSystem::BuildDrawList).
#include <array>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace hf {

class Image;
class Label;
class UiCamera;

struct UiDrawItem {
    const Image* image = nullptr;  // exactly one of the two is set
    const Label* label = nullptr;
    Mat4 localToWorld{1};          // the element's rectangle space to world space
    UiRect rect;                   // in the element's own space
    // Bottom-left, top-left, top-right, bottom-right. World corners are screen pixels
    // for an overlay canvas; screen corners are pixels for every canvas with a camera.
    std::array<Vec3, 4> worldCorners{};
    std::array<Vec2, 4> screenCorners{};
    Color color;                   // colour times tint
};

struct UiCanvasDraw {
    const Canvas* canvas = nullptr;
    CanvasRenderMode mode = CanvasRenderMode::ScreenSpaceOverlay;
    const UiCamera* camera = nullptr;  // null: draw in screen pixels
    Mat4 canvasToWorld{1};
    float scaleFactor = 1;             // screen pixels per canvas unit
    std::vector<UiDrawItem> items;
};

struct UiDrawList {
    std::vector<UiCanvasDraw> canvases;
};

} // namespace hf
