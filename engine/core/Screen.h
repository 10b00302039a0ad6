#pragma once
// The size of the screen in pixels, set by the front end (a portrait phone screen by default).
// Cameras and the UI both read it, so the world has one screen size.
#include "engine/core/WorldSystem.h"

namespace hf {

class World;

class Screen : public WorldSystem {
public:
    static constexpr float DefaultWidth = 1125;
    static constexpr float DefaultHeight = 2436;

    explicit Screen(World&) {}

    float Width() const { return _width; }
    float Height() const { return _height; }
    // Sizes below one pixel are refused with an error log.
    void SetSize(float width, float height);

private:
    float _width = DefaultWidth;
    float _height = DefaultHeight;
};

} // namespace hf
