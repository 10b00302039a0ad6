/*
 * Opens a small hidden window and tests the desktop front end through real rendering. One path
 * draws a hand-made list, saves a screenshot and reads its pixels back to check orientation,
 * blending and the scene; the other runs the main loop with a callback that counts its own frames.
 * Where no window can be made, the fixture skips before app is used.
 */
#include "engine/render/DesktopApp.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <glm/gtc/matrix_transform.hpp>

#include <filesystem>

namespace hf {
namespace {

// Needs a display (Xvfb will do); skips cleanly without one.
class DesktopAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Window::DisplayAvailable()) GTEST_SKIP() << "no display";
        Window::Options options;
        // About a fifth of the 1125 by 2436 reference screen in each direction, so the picture
        // keeps its proportions.
        options.size = {225, 487};
        options.hidden = true;
        try {
            app = std::make_unique<DesktopApp>(options);
        } catch (const std::exception& error) {
            // A display can be present and the window still fail to open, so that failure skips
            // the test as well.
            GTEST_SKIP() << error.what();
        }
    }

    glm::u8vec4 PixelAt(const std::vector<std::uint8_t>& rgba, int width, int x, int yFromTop) {
        // Rows are stored from the top with four bytes per pixel, hence row times width plus
        // column, times 4.
        const auto* p = &rgba[(static_cast<std::size_t>(yFromTop) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    std::unique_ptr<DesktopApp> app;
};

TEST_F(DesktopAppTest, ScreenshotShowsTheSceneAndUiTheRightWayUp) {
    DrawList list;
    list.camera.clearColour = {0, 0, 1, 1};
    list.camera.view = glm::lookAt(glm::vec3(0, 0, -5), glm::vec3(0), glm::vec3(0, 1, 0));
    list.camera.projection = glm::perspective(glm::radians(60.0f), 1125.0f / 2436.0f, 0.1f, 50.0f);
    list.lighting.outlineWidth = 0;
    list.AddMesh(PrimitiveKind::Box, glm::vec3(1), glm::mat4(1), {1, 1, 1, 1});
    // A red band along the bottom fifth of the reference screen, half transparent green over it on the left.
    list.AddUiQuad({0, 0}, {1125, 487}, {1, 0, 0, 1});
    list.AddUiQuad({0, 0}, {200, 200}, {0, 1, 0, 0.5f});
    app->RenderOnce(list);

    auto path = (std::filesystem::temp_directory_path() / "hiltfall_desktop_app.png").string();
    ASSERT_TRUE(app->Screenshot(path));
    int width = 0, height = 0, channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(data, nullptr);
    // Copied at once so that stb's buffer and the file are gone before the checks below, which may
    // leave the test early.
    std::vector<std::uint8_t> pixels(data, data + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(data);
    std::filesystem::remove(path);

    // The drawable can have more pixels than the window size asked for, so sizes and sample points
    // come from it.
    auto drawable = app->GetWindow().DrawableSize();
    ASSERT_EQ(width, drawable.x);
    ASSERT_EQ(height, drawable.y);
    EXPECT_EQ(PixelAt(pixels, width, width / 2, 2), glm::u8vec4(0, 0, 255, 255)) << "clear colour at the top";
    EXPECT_EQ(PixelAt(pixels, width, width - 3, height - 3), glm::u8vec4(255, 0, 0, 255)) << "band at the bottom";
    // Two pixels in from the lower left, where half green lies over full red: each channel comes
    // to 255 * 0.5, about 128, with a little room for rounding.
    auto blended = PixelAt(pixels, width, 2, height - 3);
    EXPECT_NEAR(blended.r, 128, 2);
    EXPECT_NEAR(blended.g, 128, 2);
    auto box = PixelAt(pixels, width, width / 2, height / 2);
    EXPECT_GT(box.r, 60) << "the lit white box in the middle, not the blue clear colour";
    EXPECT_GT(box.g, 60);
}

TEST_F(DesktopAppTest, RunStopsOnRequestAndHandsTheFrameAClearedList) {
    int frames = 0;
    std::size_t quadsSeen = 0;
    app->Run([&](float delta, DrawList& list) {
        EXPECT_GE(delta, 0.0f);
        // Recorded before this frame adds its quad. If the list were not cleared, the second frame
        // would already see one.
        quadsSeen = std::max(quadsSeen, list.UiQuads().size());
        list.AddUiQuad({0, 0}, {10, 10}, glm::vec4(1));
        // The request made in the third frame must end the loop before a fourth.
        if (++frames == 3) app->RequestQuit();
    });
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(quadsSeen, 0u);
}

} // namespace
} // namespace hf
