/*
 * Replaces both screen dimensions together or leaves both unchanged.
 */
#include "engine/core/Screen.h"

#include <string>

#include "engine/core/Log.h"

namespace hf {

void Screen::SetSize(float width, float height) {
    // Negated so that NaN, which fails every comparison, is refused too.
    if (!(width >= 1 && height >= 1)) {
        Log::Error("screen size " + std::to_string(width) + " x " + std::to_string(height) + " refused");
        return;
    }
    _width = width;
    _height = height;
}

} // namespace hf
