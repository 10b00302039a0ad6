#pragma once
// The size of the screen in pixels, set by the front end (a portrait phone screen by default).
#include "engine/core/WorldSystem.h"

namespace hf {

class World;

class Screen : public WorldSystem {
public:
    static constexpr int DefaultWidth = 1125;
    static constexpr int DefaultHeight = 2436;

    explicit Screen(World&) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Sizes below one pixel are refused with an error log.
    void SetSize(int width, int height);

private:
    int _width = DefaultWidth;
    int _height = DefaultHeight;
};

} // namespace hf
