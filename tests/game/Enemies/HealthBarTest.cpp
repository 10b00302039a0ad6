/*
 * Drives a health bar in a small world with one camera and reads the outcome from the fill image
 * and the canvas's enabled flag. The fill is checked right after an update, while hiding and
 * turning to the camera need frames to run, which the tests step by hand at 0.02 s.
 */
#include "game/Enemies/HealthBar.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace hf::game::test {
namespace {

class HealthBarTest : public ::testing::Test {
protected:
    HealthBarTest() {
        Object& cameraObject = world.CreateObject("Camera");
        cameraObject.GetTransform().SetPosition(Vec3(0, 2, -10));
        cameraObject.AddComponent<Camera>();
        Object& root = world.CreateObject("Bar");
        root.GetTransform().SetPosition(Vec3(3, 1, 0));
        // The root stays inactive until the canvas and slider are set, so whatever runs on
        // activation finds them in place.
        root.SetActive(false);
        canvas = &root.AddComponent<Canvas>();
        bar = &root.AddComponent<HealthBar>();
        bar->HPCanvas = canvas;
        bar->slider = &world.CreateObject("Fill", &root).AddComponent<Image>();
        root.SetActive(true);
    }
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame count; a quotient just under 30 would otherwise
        // be cut to 29.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) world.Frame(0.02f);
    }
    World world;
    Canvas* canvas = nullptr;
    HealthBar* bar = nullptr;
};

TEST_F(HealthBarTest, FillShowsTheFractionAndOnlyEmptyHidesAfterRealTime) {
    world.GetTime().timeScale = 0.2f;
    bar->UpdateHealthBar(1, 4, 0.5f);
    EXPECT_FLOAT_EQ(bar->slider->fillAmount, 0.25f);
    Seconds(1.0f);
    EXPECT_TRUE(canvas->Enabled()) << "a positive fraction never hides";

    bar->UpdateHealthBar(0, 4, 0.5f);
    EXPECT_EQ(bar->slider->fillAmount, 0);
    Seconds(0.4f);
    EXPECT_TRUE(canvas->Enabled());
    Seconds(0.2f);
    EXPECT_FALSE(canvas->Enabled()) << "0.5 s of real time, not of game time";
}

TEST_F(HealthBarTest, AResetCancelsEveryHideStillWaiting) {
    // The two hides would fall due at 1.0 s and 1.5 s; the wait after the reset runs to 1.7 s,
    // past both.
    bar->UpdateHealthBar(-2, 3, 1.0f);
    Seconds(0.5f);
    bar->UpdateHealthBar(0, 3, 1.0f);
    bar->UpdateHealthBar(3, 3, 1.0f);
    bar->ResetHealthBar();
    EXPECT_TRUE(canvas->Enabled());
    Seconds(1.2f);
    EXPECT_TRUE(canvas->Enabled()) << "a refreshed hero keeps its bar";
    bar->UpdateHealthBar(0, 3, 0.5f);
    Seconds(0.6f);
    EXPECT_FALSE(canvas->Enabled()) << "a hide after the reset still works";
}

TEST_F(HealthBarTest, FaceTurnsTowardTheCamera) {
    world.Frame(0.02f);
    const Vec3 away = glm::normalize(bar->GetTransform().Position() - Vec3(0, 2, -10));
    const Vec3 forward = bar->GetTransform().Forward();
    EXPECT_NEAR(forward.x, away.x, 1e-3f);
    EXPECT_NEAR(forward.z, away.z, 1e-3f);
    // The bar lies 1 below the camera and about 10.4 away on the level, so facing it tilts the up
    // vector to about 0.995, within the tolerance.
    EXPECT_NEAR(glm::dot(bar->GetTransform().Up(), Vec3(0, 1, 0)), 1, 0.05f);
    // A bar from a template names no camera: it is drawn through the scene's main one.
    EXPECT_EQ(canvas->worldCamera.Get(), world.Find("Camera"));
}

} // namespace
} // namespace hf::game::test
