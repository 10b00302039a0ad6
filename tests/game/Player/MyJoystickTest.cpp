/*
 * Checks a floating on-screen joystick by feeding it pointer phases and reading back its input
 * vector, its handle offset and whether its background is shown. The scene nests a handle in a
 * background in a full-screen area, then binds both to the joystick. One test runs a press, a drag
 * and a release in that order, each step starting from the state the last one left. The other
 * builds the same tree outside a canvas and expects one logged error and no input.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "game/Player/MyJoystick.h"
#include "support/LogCapture.h"
#include "support/UiScene.h"

namespace hf::game::test {
namespace {

using hf::test::UiScene;

// A full-screen joystick, inside a canvas or not, whose background (radius 100) is
// authored at (300, 300) with an off-centre pivot and a displaced handle.
struct MyJoystickScene : UiScene {
    RectTransform& area;
    RectTransform& background;
    RectTransform& handle;
    MyJoystick& joystick;

    // Members are initialised in declaration order and each initialiser uses an object made before
    // it, so area, background, handle and joystick must stay declared in this order.
    explicit MyJoystickScene(bool inCanvas)
        : area(AddRect("Joystick", inCanvas ? AddCanvas("canvas").GetObject() : world.CreateObject("loose"), {0, 0},
                       {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})),
          background(AddRect("Background", area.GetObject(), {0, 0}, {0, 0}, {0, 1}, {300, 300}, {200, 200})),
          handle(AddRect("Handle", background.GetObject(), {0, 0}, {1, 1}, {0, 0}, {40, 40}, {80, 80})),
          joystick(AddJoystick()) {
        area.GetObject().AddComponent<Image>();
    }

    // The component is added while its object is inactive, so the setup that recentres the
    // background and the handle waits for SetActive(true) and finds both fields bound.
    MyJoystick& AddJoystick() {
        area.GetObject().SetActive(false);  // fields first, as content binds them
        MyJoystick& added = area.GetObject().AddComponent<MyJoystick>();
        added.background = &background;
        added.handle = &handle;
        area.GetObject().SetActive(true);
        return added;
    }
};

TEST(MyJoystick, CentresAtCreationThenFloatsUnderEachPress) {
    MyJoystickScene scene(true);
    // Set up at creation, before any start; the background stays shown.
    EXPECT_EQ(scene.background.pivot, Vec2(0.5f));
    EXPECT_EQ(scene.handle.anchorMin, Vec2(0.5f));
    EXPECT_EQ(scene.handle.anchorMax, Vec2(0.5f));
    EXPECT_EQ(scene.handle.pivot, Vec2(0.5f));
    EXPECT_EQ(scene.handle.anchoredPosition, Vec2(0));
    EXPECT_TRUE(scene.background.GetObject().ActiveSelf());

    scene.Press(PointerPhase::Down, {700, 900});
    EXPECT_NEAR(glm::distance(scene.background.anchoredPosition, Vec2(700, 900)), 0, 1e-3f);
    EXPECT_NEAR(glm::length(scene.joystick.Input()), 0, 1e-3f);  // the press is the centre
    scene.Press(PointerPhase::Drag, {750, 1100});
    // The drag ends (50, 200) from the centre, which is (0.5, 2) in radii of 100. That length is
    // about 2.06, so the input is scaled to about (0.243, 0.970).
    EXPECT_NEAR(scene.joystick.Horizontal(), 0.5f / std::sqrt(4.25f), 1e-3f);  // past the rim: unit length
    EXPECT_NEAR(scene.joystick.Vertical(), 2.0f / std::sqrt(4.25f), 1e-3f);
    EXPECT_NEAR(glm::length(scene.handle.anchoredPosition), 100, 1e-2f);
    scene.Press(PointerPhase::Up, {750, 1100});
    EXPECT_FALSE(scene.background.GetObject().ActiveSelf());
    EXPECT_EQ(scene.joystick.Input(), Vec2(0));
    EXPECT_EQ(scene.handle.anchoredPosition, Vec2(0));
}

TEST(MyJoystick, OutsideACanvasItSaysSoAtCreationAndGivesNoInput) {
    // The capture must exist before the scene, because the error is logged while the scene is
    // being built.
    hf::test::LogCapture log;
    MyJoystickScene scene(false);
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    const auto error = std::ranges::find(log.Lines(), LogLevel::Error, &hf::test::LogCapture::Line::level);
    EXPECT_EQ(error->text, "The Joystick is not placed inside a canvas") << "the text exactly, nothing added";
    PointerEventData drag;
    drag.position = {900, 900};
    scene.joystick.OnDrag(drag);
    EXPECT_EQ(scene.joystick.Input(), Vec2(0));
}

} // namespace
} // namespace hf::game::test
