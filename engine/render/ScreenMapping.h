#pragma once
// Where the reference screen (portrait, in its own pixels, y up) sits in a window:
// scaled to fit and centred, the rest letterboxed. Window points have y down and
// may differ from drawable pixels on high-density displays.
#include <glm/glm.hpp>

namespace hf {

class ScreenMapping {
public:
    ScreenMapping(const glm::vec2& screenSize, const glm::ivec2& windowSize, const glm::ivec2& drawableSize);

    // In drawable pixels, origin bottom-left: x, y, width, height.
    const glm::ivec4& Viewport() const { return _viewport; }
    glm::vec2 WindowToScreen(const glm::vec2& windowPoint) const;
    bool OnScreen(const glm::vec2& screenPoint) const;

    // A window of heightFraction of the usable display's height (or less, where the
    // display is too narrow) with the screen's aspect.
    static glm::ivec2 FitWindow(const glm::vec2& screenSize, const glm::ivec2& usableDisplay, float heightFraction);

private:
    glm::vec2 _screenSize;
    glm::vec2 _pixelsPerPoint;
    glm::ivec2 _drawableSize;
    glm::ivec4 _viewport;
};

} // namespace hf
