/*
 * Drives a variable joystick with simulated presses and checks its input, its handle, and where
 * and when its background shows. The scene builds a canvas, binds the joystick to its rectangles
 * and runs one frame, after which the tests press, drag and release at screen points. Input is the
 * drag's offset from the background's centre divided by the radius of 100, so the expected values
 * can be worked out by hand. Where behaviour is tabled, every case gets a new scene, so no press
 * or moved background carries over.
 */
#include <gtest/gtest.h>

#include "game/GameEvents.h"
#include "game/Player/Joystick/VariableJoystick.h"
#include "support/UiScene.h"

namespace hf::game::test {
namespace {

using hf::test::UiScene;

// A full-screen joystick on an overlay canvas (one reference pixel per screen pixel);
// its background, radius 100, is authored centred at (300, 300).
struct JoystickScene : UiScene {
    // Members are initialised in declaration order, and each rectangle is built under the one
    // before it, while the joystick binds the last two, so this order must stay.
    RectTransform& area;
    RectTransform& background;
    RectTransform& handle;
    VariableJoystick& joystick;

    explicit JoystickScene(JoystickType type, float moveThreshold = 1)
        : area(AddRect("Joystick", AddCanvas("canvas").GetObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})),
          background(AddRect("Background", area.GetObject(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {300, 300}, {200, 200})),
          handle(AddRect("Handle", background.GetObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 80})),
          joystick(AddJoystick(type, moveThreshold)) {
        area.GetObject().AddComponent<Image>();
        world.Frame(1.0f / 60);  // start
    }

    VariableJoystick& AddJoystick(JoystickType type, float moveThreshold) {
        area.GetObject().SetActive(false);  // fields first, as content binds them
        VariableJoystick& added = area.GetObject().AddComponent<VariableJoystick>();
        added.background = &background;
        added.handle = &handle;
        added.joystickType = type;
        added.moveThreshold = moveThreshold;
        area.GetObject().SetActive(true);
        return added;
    }

    bool BackgroundShown() const { return background.GetObject().ActiveSelf(); }
};

TEST(VariableJoystick, IsTheInstanceOnceCreated) {
    JoystickScene scene(JoystickType::Fixed);
    EXPECT_EQ(VariableJoystick::Instance().Get(), &scene.joystick);
}

TEST(VariableJoystick, ModesPlaceShowAndHideTheBackground) {
    struct Case {
        JoystickType type;
        bool shownAtStart;
        Vec2 backgroundWhilePressed;  // after a press at (700, 900) and a drag to (750, 900)
        Vec2 input;                   // measured from the background's centre
        bool shownAfterRelease;
    };
    // The fixed background stays at (300, 300), so the drag ends (450, 600) away, or 4.5 and 6
    // radii, which is cut to unit length: (0.6, 0.8). In the other modes the press moves the
    // centre to (700, 900), and the drag of 50 gives 50 / 100 = 0.5.
    const Case cases[] = {
        {JoystickType::Fixed, true, {300, 300}, glm::normalize(Vec2(450, 600)), true},
        {JoystickType::Floating, false, {700, 900}, {0.5f, 0}, false},
        {JoystickType::Dynamic, false, {700, 900}, {0.5f, 0}, false},
    };
    for (const Case& c : cases) {
        const int mode = static_cast<int>(c.type);
        JoystickScene scene(c.type);
        EXPECT_EQ(scene.BackgroundShown(), c.shownAtStart) << mode;
        scene.Press(PointerPhase::Down, {700, 900});
        EXPECT_TRUE(scene.BackgroundShown()) << mode;
        scene.Press(PointerPhase::Drag, {750, 900});
        EXPECT_NEAR(scene.background.anchoredPosition.x, c.backgroundWhilePressed.x, 1e-3f) << mode;
        EXPECT_NEAR(scene.background.anchoredPosition.y, c.backgroundWhilePressed.y, 1e-3f) << mode;
        EXPECT_NEAR(scene.joystick.Horizontal(), c.input.x, 1e-3f) << mode;
        EXPECT_NEAR(scene.joystick.Vertical(), c.input.y, 1e-3f) << mode;
        scene.Press(PointerPhase::Up, {750, 900});
        EXPECT_EQ(scene.BackgroundShown(), c.shownAfterRelease) << mode;
        EXPECT_EQ(scene.joystick.Input(), Vec2(0)) << mode;
        EXPECT_EQ(scene.handle.anchoredPosition, Vec2(0)) << mode;
    }
}

TEST(VariableJoystick, DynamicBackgroundFollowsOnlyPastTheThreshold) {
    struct Case {
        float threshold;
        float dragX;  // the press is at (700, 900)
        float backgroundX;
        float input;
    };
    // The background moves by the part of the input's length beyond the threshold, times the
    // radius. A drag to 1000 is 3 radii, 2 beyond the threshold of 1, so the centre goes from 700
    // to 900; a drag to 780 is 0.8, which passes 0.5 by 0.3 and moves it by 30.
    const Case cases[] = {
        {1, 790, 700, 0.9f},   // inside the rim: stays
        {1, 1000, 900, 1},     // three radii out: follows by two
        {0.5f, 780, 730, 0.8f},   // past a half-radius threshold: follows, input not clamped
        {-0.5f, 780, 730, 0.8f},  // a negative threshold counts as its size
    };
    for (const Case& c : cases) {
        JoystickScene scene(JoystickType::Dynamic, c.threshold);
        // The accessor gives the magnitude, so -0.5 and 0.5 lead to the same result in the table.
        EXPECT_EQ(scene.joystick.MoveThreshold(), std::abs(c.threshold));
        scene.Press(PointerPhase::Down, {700, 900});
        scene.Press(PointerPhase::Drag, {c.dragX, 900});
        EXPECT_NEAR(scene.background.anchoredPosition.x, c.backgroundX, 1e-3f) << c.dragX;
        EXPECT_NEAR(scene.joystick.Horizontal(), c.input, 1e-3f) << c.dragX;
        EXPECT_NEAR(scene.handle.anchoredPosition.x, c.input * 100, 1e-2f) << c.dragX;
    }
}

TEST(VariableJoystick, DeadZoneRimAxisAndSnappingFromTheFloatingCentre) {
    struct Case {
        const char* name;
        Vec2 drag;  // the press at (500, 500) places the centre there
        float deadZone;
        AxisOptions axis;
        bool snap;
        Vec2 read;
    };
    // Offsets are in radii. (0.1, 0.05) is about 0.11 long, below the dead zone of 0.2. The
    // vertical case drops x from (2, 0.3) before measuring, leaving 0.3; measured with x, the
    // length would pass 1 and y would shrink to about 0.15. Snapping turns (0.9, 0.1) into (1, 0)
    // and (0.5, 0.5) into (1, 1).
    const Case cases[] = {
        {"inside the dead zone", {510, 505}, 0.2f, AxisOptions::Both, false, {0, 0}},
        {"beyond the rim", {500, 100}, 0, AxisOptions::Both, false, {0, -1}},
        {"vertical only, magnitude after the axis", {700, 530}, 0.2f, AxisOptions::Vertical, false, {0, 0.3f}},
        {"snap near horizontal", {590, 510}, 0, AxisOptions::Both, true, {1, 0}},
        {"snap diagonal", {550, 550}, 0, AxisOptions::Both, true, {1, 1}},
    };
    for (const Case& c : cases) {
        JoystickScene scene(JoystickType::Floating);
        scene.joystick.SetDeadZone(c.deadZone);
        scene.joystick.axisOptions = c.axis;
        scene.joystick.snapX = scene.joystick.snapY = c.snap;
        scene.Press(PointerPhase::Down, {500, 500});
        scene.Press(PointerPhase::Drag, c.drag);
        EXPECT_NEAR(scene.joystick.Horizontal(), c.read.x, 1e-3f) << c.name;
        EXPECT_NEAR(scene.joystick.Vertical(), c.read.y, 1e-3f) << c.name;
    }
}

TEST(VariableJoystick, LevelEndEventsResetWhileTheFingerIsDown) {
    for (Event<>* end : {&GameEvents::Win, &GameEvents::Fail, &GameEvents::Deactivate}) {
        JoystickScene scene(JoystickType::Floating);
        scene.Press(PointerPhase::Down, {500, 500});
        scene.Press(PointerPhase::Drag, {580, 500});
        ASSERT_NEAR(scene.joystick.Horizontal(), 0.8f, 1e-3f);
        end->Raise();
        EXPECT_EQ(scene.joystick.Input(), Vec2(0));
        EXPECT_EQ(scene.handle.anchoredPosition, Vec2(0));
        EXPECT_FALSE(scene.BackgroundShown());
        // The centre is still at (500, 500) although the background is hidden, so 60 units of drag
        // read as 0.6.
        scene.Press(PointerPhase::Drag, {560, 500});  // the press still steers the input
        EXPECT_NEAR(scene.joystick.Horizontal(), 0.6f, 1e-3f);
    }
}

TEST(VariableJoystick, ADisabledJoystickIgnoresLevelEnds) {
    JoystickScene scene(JoystickType::Floating);
    scene.Press(PointerPhase::Down, {500, 500});
    scene.Press(PointerPhase::Drag, {580, 500});
    // Once disabled, the joystick no longer reacts to the event, so the input of the last drag
    // stays readable instead of going to zero.
    scene.joystick.SetEnabled(false);
    GameEvents::Win.Raise();
    EXPECT_NEAR(scene.joystick.Horizontal(), 0.8f, 1e-3f);
}

} // namespace
} // namespace hf::game::test
