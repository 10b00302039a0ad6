/*
 * Stores a size only when both sides are at least one pixel, so dividing by the height stays
 * defined.
 */
#include "engine/scene/Screen.h"

#include <string>

#include "engine/core/Log.h"

namespace hf {

void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Error("screen size " + std::to_string(width) + " x " + std::to_string(height) + " refused");
        return;
    }
    _width = width;
    _height = height;
}

} // namespace hf
