#pragma once
// Judges a screenshot of the game the way CI needs: the picture has the window's size,
// the 3D area shows several distinct colours (a scene, not a cleared screen), and the
// title area holds text (a thin share of pixels far from its background colour).
// An empty or blank picture fails; every failed check is named.
#include <cstdint>
#include <string>
#include <vector>

namespace hf::test {

class ScreenshotCheck {
public:
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;  // rows from the top

        // The pixel's red, green, blue and alpha.
        const std::uint8_t* Pixel(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    };

    // Bands are fractions of the height, measured from the top.
    struct Expectation {
        int width = 1125;
        int height = 2436;
        float titleTop = 0.18f, titleBottom = 0.34f;  // the lobby's title and its line, under the top bar
        float sceneTop = 0.3f, sceneBottom = 0.85f;
        int sceneColours = 3;  // distinct colours, each on at least 0.2% of the area
    };

    // Empty with the reason when the file is not a readable image.
    static Picture Load(const std::string& path, std::string& error);

    // What is wrong with the picture; empty when it passes.
    static std::vector<std::string> Problems(const Picture& picture, const Expectation& expectation);

    static int SceneColours(const Picture& picture, int top, int bottom);
    // Share of the band's pixels that stand out from its most common colour.
    static float TextShare(const Picture& picture, int top, int bottom);
};

} // namespace hf::test
