/*
 * Drives a joystick through simulated touches and checks its raw input, the values read per axis
 * and where the handle is drawn. JoystickScene builds canvas, touch area, background and handle;
 * the first Frame runs the joystick's start step, and presses come after it. The raw input is the
 * touch's offset from the background's centre divided by its radius. Dead zone, axis choice and
 * the unit limit then shape it, while snapping changes only the values read per axis.
 */
#include <gtest/gtest.h>

#include "support/UiScene.h"
#include "engine/ui/JoystickBase.h"

namespace hf::test {
namespace {

// The using declaration makes the conversion callable from the tests.
class TestJoystick : public JoystickBase {
public:
    using JoystickBase::ScreenPointToAnchoredPosition;
};

// A full-screen joystick whose background (radius 100 reference pixels) is centred at
// (300, 300) reference pixels from the canvas's bottom-left.
struct JoystickScene : UiScene {
    Canvas& canvas;
    RectTransform& area;
    RectTransform& background;
    RectTransform& handle;
    TestJoystick& joystick;

    // Each element is created under the one before it, and members are initialised in declaration
    // order, so reordering the fields would use a parent reference before it is bound.
    explicit JoystickScene(Vec2 screen = {1125, 2436})
        : UiScene(screen),
          canvas(AddCanvas("canvas")),
          area(AddRect("joystick", canvas.GetObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})),
          background(AddRect("background", area.GetObject(), {0, 0}, {0, 0}, {0, 0}, {300, 300}, {200, 200})),
          handle(AddRect("handle", background.GetObject(), {0, 0}, {0, 0}, {0, 0}, {5, 5}, {80, 80})),
          joystick(area.GetObject().AddComponent<TestJoystick>()) {
        // The Image gives the area something for a pointer to hit; presses in these tests go
        // through the scene's routing and not straight to the joystick.
        area.GetObject().AddComponent<Image>();
        // Both pointers must be set before the first Frame, because the start step there rewrites
        // the pivots and the handle's anchors.
        joystick.background = &background;
        joystick.handle = &handle;
    }
};

TEST(JoystickBase, StartCentresTheBackgroundPivotAndTheHandle) {
    JoystickScene scene;
    scene.world.Frame(1.0f / 60);
    // The scene builds the background with pivot (0, 0) and the handle at (5, 5), so these values
    // can come only from the start step.
    EXPECT_EQ(scene.background.pivot, Vec2(0.5f));
    EXPECT_EQ(scene.handle.anchorMin, Vec2(0.5f));
    EXPECT_EQ(scene.handle.anchorMax, Vec2(0.5f));
    EXPECT_EQ(scene.handle.pivot, Vec2(0.5f));
    EXPECT_EQ(scene.handle.anchoredPosition, Vec2(0));
}

TEST(JoystickBase, InputFromTheTouchWithDeadZoneRimAxisOptionsAndSnapping) {
    struct Case {
        const char* name;
        Vec2 touch;  // reference pixels; the background's centre is (300, 300) after start
        float deadZone = 0, handleRange = 1;
        AxisOptions axis = AxisOptions::Both;
        bool snap = false;
        // raw is what Input() returns, read is what Horizontal() and Vertical() return after
        // snapping, and handle is raw times the radius of 100 times handleRange.
        Vec2 raw, read, handle;
    };
    // Dead zone example: (310, 305) gives (0.1, 0.05), length 0.112, below 0.2, so zero. The axis
    // filter comes before the length limit: (500, 350) gives (2, 0.5), then (2, 0), then (1, 0);
    // limiting first would leave about 0.97. Snapping leaves the handle alone: (390, 310) reads
    // (1, 0) while the handle stays at (90, 10).
    const Case cases[] = {
        {"halfway right", {350, 300}, 0, 1, AxisOptions::Both, false, {0.5f, 0}, {0.5f, 0}, {50, 0}},
        {"inside the dead zone", {310, 305}, 0.2f, 1, AxisOptions::Both, false, {0, 0}, {0, 0}, {0, 0}},
        {"past the dead zone is not rescaled", {330, 300}, 0.2f, 1, AxisOptions::Both, false, {0.3f, 0}, {0.3f, 0}, {30, 0}},
        {"beyond the rim is a unit vector", {600, 300}, 0, 0.5f, AxisOptions::Both, false, {1, 0}, {1, 0}, {50, 0}},
        {"beyond the rim diagonally", {500, 500}, 0, 1, AxisOptions::Both, false, {0.7071f, 0.7071f}, {0.7071f, 0.7071f}, {70.71f, 70.71f}},
        {"vertical only", {350, 360}, 0, 1, AxisOptions::Vertical, false, {0, 0.6f}, {0, 0.6f}, {0, 60}},
        {"horizontal only, magnitude after the axis", {500, 350}, 0, 1, AxisOptions::Horizontal, false, {1, 0}, {1, 0}, {100, 0}},
        {"snap near horizontal", {390, 310}, 0, 1, AxisOptions::Both, true, {0.9f, 0.1f}, {1, 0}, {90, 10}},
        {"snap diagonal", {350, 350}, 0, 1, AxisOptions::Both, true, {0.5f, 0.5f}, {1, 1}, {50, 50}},
        {"snap near vertical down-left", {290, 150}, 0, 1, AxisOptions::Both, true, {-0.0665f, -0.9978f}, {0, -1}, {-6.65f, -99.78f}},
        {"snap with one axis", {270, 300}, 0, 1, AxisOptions::Horizontal, true, {-0.3f, 0}, {-1, 0}, {-30, 0}},
    };
    for (const Case& c : cases) {
        JoystickScene scene;
        // The settings are written before the start frame, and a new scene per case keeps one
        // case's press from leaking into the next.
        scene.joystick.deadZone = c.deadZone;
        scene.joystick.handleRange = c.handleRange;
        scene.joystick.axisOptions = c.axis;
        scene.joystick.snapX = scene.joystick.snapY = c.snap;
        scene.world.Frame(1.0f / 60);  // start
        scene.Press(PointerPhase::Down, c.touch);
        EXPECT_NEAR(scene.joystick.Input().x, c.raw.x, 1e-3f) << c.name;
        EXPECT_NEAR(scene.joystick.Input().y, c.raw.y, 1e-3f) << c.name;
        EXPECT_NEAR(scene.joystick.Horizontal(), c.read.x, 1e-3f) << c.name;
        EXPECT_NEAR(scene.joystick.Vertical(), c.read.y, 1e-3f) << c.name;
        EXPECT_NEAR(scene.handle.anchoredPosition.x, c.handle.x, 0.05f) << c.name;
        EXPECT_NEAR(scene.handle.anchoredPosition.y, c.handle.y, 0.05f) << c.name;
    }
}

TEST(JoystickBase, DragsFollowTheFingerAndReleaseCentres) {
    JoystickScene scene({562.5f, 1218});  // half scale: the radius is 50 screen pixels
    scene.world.Frame(1.0f / 60);
    // At half scale the centre (300, 300) falls on screen pixel (150, 150), so the press starts
    // with zero input.
    scene.Press(PointerPhase::Down, {150, 150});
    EXPECT_EQ(scene.joystick.Input(), Vec2(0));
    scene.Press(PointerPhase::Drag, {150, 125});
    // 25 screen pixels below the centre over a radius of 50 gives -0.5. The handle's position
    // stays in reference pixels, hence -50 and not -25.
    EXPECT_NEAR(scene.joystick.Vertical(), -0.5f, 1e-4f);
    EXPECT_NEAR(scene.handle.anchoredPosition.y, -50, 1e-3f);
    scene.Press(PointerPhase::Up, {150, 125});
    EXPECT_EQ(scene.joystick.Input(), Vec2(0));
    EXPECT_EQ(scene.handle.anchoredPosition, Vec2(0));
}

TEST(JoystickBase, NegativeRangesAreTakenAsTheirSizeAndScreenPointsBecomeAnchoredPositions) {
    JoystickScene scene;
    // Writing the fields directly skips the setter, so the sign has to be dropped elsewhere too;
    // the setter is checked separately below.
    scene.joystick.deadZone = -0.2f;
    scene.joystick.handleRange = -2;
    scene.world.Frame(1.0f / 60);
    EXPECT_EQ(scene.joystick.DeadZone(), 0.2f);
    EXPECT_EQ(scene.joystick.HandleRange(), 2.0f);
    scene.joystick.SetDeadZone(-0.4f);
    EXPECT_EQ(scene.joystick.DeadZone(), 0.4f);

    // The default screen has a scale of one and the background is anchored at the bottom-left
    // corner, so the numbers come back unchanged.
    const Vec2 anchored = scene.joystick.ScreenPointToAnchoredPosition({700, 900});
    EXPECT_NEAR(anchored.x, 700, 1e-3f);
    EXPECT_NEAR(anchored.y, 900, 1e-3f);
}

TEST(JoystickBase, OutsideACanvasItReportsAndGivesNoInput) {
    UiScene scene;
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    Object& object = scene.world.CreateObject("loose");
    object.AddComponent<RectTransform>();
    TestJoystick& joystick = object.AddComponent<TestJoystick>();
    scene.world.Frame(1.0f / 60);
    // With no canvas there is nothing to route through, so the handler is called directly.
    joystick.OnDrag(PointerEventData{PointerPhase::Drag, 0, {500, 500}, {500, 500}, {0, 0}, {}});
    // The sink captures the local errors vector by reference, so it must be removed before the
    // test ends, or later log lines would write to a dead object.
    Log::SetSink({});
    EXPECT_EQ(joystick.Input(), Vec2(0));
    // ASSERT leaves the test here when nothing was logged; front() on an empty vector is
    // undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front(), "The Joystick is not placed inside a canvas") << "the text exactly, nothing added";
}

} // namespace
} // namespace hf::test
