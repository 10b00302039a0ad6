/*
 * Computes once, on construction, where the reference screen lies among the drawable pixels, then
 * uses that to convert window points. A changed window size needs a new object.
 */
#include "engine/render/ScreenMapping.h"

#include <algorithm>
#include <cmath>

namespace hf {

ScreenMapping::ScreenMapping(const glm::vec2& screenSize, const glm::ivec2& windowSize,
                             const glm::ivec2& drawableSize)
    : _screenSize(screenSize), _drawableSize(glm::max(drawableSize, glm::ivec2(1))) {
    // Sizes are raised to at least 1 so that a window of zero size causes no division by zero.
    glm::vec2 window = glm::max(glm::vec2(windowSize), glm::vec2(1.0f));
    _pixelsPerPoint = glm::vec2(_drawableSize) / window;
    // The smaller ratio makes both sides fit: a 1000 x 2000 screen in 1600 x 1000 pixels scales by
    // 0.5 to 500 x 1000, starting at x = 550.
    float scale = std::min(_drawableSize.x / screenSize.x, _drawableSize.y / screenSize.y);
    glm::ivec2 size(static_cast<int>(std::lround(screenSize.x * scale)), static_cast<int>(std::lround(screenSize.y * scale)));
    _viewport = {(_drawableSize.x - size.x) / 2, (_drawableSize.y - size.y) / 2, size.x, size.y};
}

glm::vec2 ScreenMapping::WindowToScreen(const glm::vec2& windowPoint) const {
    glm::vec2 pixel = windowPoint * _pixelsPerPoint;
    // Points on the bars come out negative or beyond the screen size, which OnScreen rejects.
    glm::vec2 fromBottomLeft(pixel.x - _viewport.x, (_drawableSize.y - pixel.y) - _viewport.y);
    return fromBottomLeft * (_screenSize / glm::vec2(_viewport.z, _viewport.w));
}

bool ScreenMapping::OnScreen(const glm::vec2& screenPoint) const {
    return screenPoint.x >= 0 && screenPoint.y >= 0 && screenPoint.x <= _screenSize.x && screenPoint.y <= _screenSize.y;
}

glm::ivec2 ScreenMapping::FitWindow(const glm::vec2& screenSize, const glm::ivec2& usableDisplay, float heightFraction) {
    float height = usableDisplay.y * std::clamp(heightFraction, 0.1f, 1.0f);
    float width = height * screenSize.x / screenSize.y;
    if (width > usableDisplay.x) {
        width = static_cast<float>(usableDisplay.x);
        height = width * screenSize.y / screenSize.x;
    }
    return {std::max(1, static_cast<int>(width)), std::max(1, static_cast<int>(height))};
}

} // namespace hf
