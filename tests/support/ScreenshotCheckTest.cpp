/*
 * Checks ScreenshotCheck against pictures painted in memory, so no image file is needed. One good
 * picture passes, and variants of it or plain grey ones must each yield an exact number of
 * problems. A second test covers the error text for a path that cannot be loaded.
 */
#include <gtest/gtest.h>

#include "support/ScreenshotCheck.h"

namespace hf::test {
namespace {

using Picture = ScreenshotCheck::Picture;

Picture Filled(int width, int height, std::uint8_t grey) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, grey)};
}

// Leaves alpha as it was; the rectangle must lie inside the picture, since nothing is clipped.
void Paint(Picture& picture, int left, int top, int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) {
            std::uint8_t* p = &picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4];
            p[0] = r, p[1] = g, p[2] = b;
        }
}

// Small pictures: a 100 x 200 screen whose title band is rows 36-68 and scene rows 60-170.
TEST(ScreenshotCheck, PassesOnlyASceneWithATitle) {
    const ScreenshotCheck::Expectation expectation{100, 200};
    Picture good = Filled(100, 200, 40);
    Paint(good, 0, 120, 100, 30, 90, 120, 80);  // ground
    Paint(good, 60, 90, 20, 30, 220, 220, 220);  // box
    // Five letters of 6 x 15 cover 450 of the title band's 3200 pixels, about 14%.
    for (int letter = 0; letter < 5; ++letter) Paint(good, 20 + letter * 12, 42, 6, 15, 255, 255, 255);

    Picture flood = good;
    Paint(flood, 0, 36, 100, 16, 255, 255, 255);  // half the band white: a flood, not letters
    struct Case {
        const char* name;
        Picture picture;
        std::size_t problems;
    };
    // A wrong size counts as one problem by itself: the 50-wide picture is blank too, yet expects
    // 1, not 3.
    const Case cases[] = {
        {"scene and title", good, 0},
        {"blank", Filled(100, 200, 40), 2},
        {"title flooded, not text", flood, 1},
        {"empty file", Picture{}, 1},
        {"wrong size", Filled(50, 200, 40), 1},
    };
    for (const Case& c : cases) EXPECT_EQ(ScreenshotCheck::Problems(c.picture, expectation).size(), c.problems) << c.name;
}

TEST(ScreenshotCheck, AnUnreadableFileIsNamed) {
    std::string error;
    const Picture picture = ScreenshotCheck::Load("/no/such/shot.png", error);
    EXPECT_EQ(picture.width, 0);
    // rfind from position 0 matches only at the start, so further detail may follow the prefix.
    EXPECT_EQ(error.rfind("/no/such/shot.png: not a readable image", 0), 0u) << error;
}

} // namespace
} // namespace hf::test
