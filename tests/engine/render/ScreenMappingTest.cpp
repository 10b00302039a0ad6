/*
 * Checks how a fixed-size portrait screen is fitted into a window: the viewport in drawable
 * pixels, the conversion from window points to screen coordinates, and the choice of window size.
 * Window y runs downward and screen y upward, so the conversion has to flip it.
 */
#include "engine/render/ScreenMapping.h"

#include <gtest/gtest.h>

namespace hf {
namespace {

const glm::vec2 screen{1125, 2436};

TEST(ScreenMappingTest, WindowCornersMapToScreenCornersWithYUp) {
    ScreenMapping mapping(screen, {375, 812}, {375, 812});
    EXPECT_EQ(mapping.Viewport(), glm::ivec4(0, 0, 375, 812));
    glm::vec2 bottomLeft = mapping.WindowToScreen({0, 812});
    glm::vec2 topRight = mapping.WindowToScreen({375, 0});
    EXPECT_NEAR(bottomLeft.x, 0, 1e-3f);
    EXPECT_NEAR(bottomLeft.y, 0, 1e-3f);
    EXPECT_NEAR(topRight.x, 1125, 1e-3f);
    EXPECT_NEAR(topRight.y, 2436, 1e-3f);
}

TEST(ScreenMappingTest, WideWindowsLetterboxAndHighDensityScales) {
    // Drawable pixels are twice the window's points; the screen is pillarboxed in the middle.
    ScreenMapping mapping(screen, {1000, 812}, {2000, 1624});
    // Height limits the fit: 1624 / 2436 is 2/3, so the width is 1125 * 2/3 = 750. The 1250 pixels
    // left over are split into two bars of 625.
    EXPECT_EQ(mapping.Viewport(), glm::ivec4(625, 0, 750, 1624));
    glm::vec2 centre = mapping.WindowToScreen({500, 406});
    EXPECT_NEAR(centre.x, 562.5f, 1e-2f);
    EXPECT_NEAR(centre.y, 1218, 1e-2f);
    // Window x 100 is drawable pixel 200, short of the viewport's left edge at 625.
    EXPECT_FALSE(mapping.OnScreen(mapping.WindowToScreen({100, 406}))) << "in the bar left of the screen";
    EXPECT_TRUE(mapping.OnScreen(centre));
}

TEST(ScreenMappingTest, FittedWindowKeepsTheAspectWithinTheDisplay) {
    struct Case { glm::ivec2 display; glm::ivec2 expected; };
    // The factor 0.9 limits the height: 1080 gives 972 and a width of 448.9, cut to 448. On the
    // narrow display a height of 1800 would need a width of 831, so the full width of 400 decides
    // instead and gives 866.
    for (auto [display, expected] : {Case{{1920, 1080}, {448, 972}}, Case{{400, 2000}, {400, 866}}}) {
        EXPECT_EQ(ScreenMapping::FitWindow(screen, display, 0.9f), expected);
    }
}

} // namespace
} // namespace hf
