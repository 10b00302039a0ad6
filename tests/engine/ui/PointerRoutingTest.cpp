/*
 * Checks which UI element receives a pointer event, when a button counts a click, and what ends up
 * in the list of things to draw. Recorder components append "name phase" to a shared log, so a
 * routing test compares one ordered list with the expected deliveries. A press picks its receiver
 * on Down and holds it until Up, which is why positions in later events often lie elsewhere.
 * Canvas sort order and then sibling order decide both the hit and the drawing order.
 */
#include <gtest/gtest.h>

#include "support/UiScene.h"
#include "engine/ui/Button.h"

namespace hf::test {
namespace {

using Log = std::vector<std::string>;

// Two overlapping receivers on one canvas ("under" first, so "over" is on top), and a
// second canvas whose sort order the tests choose.
struct RoutingScene : UiScene {
    Log log;
    // Initialisers run in declaration order: the canvas must exist before its images, and "under"
    // must be added before "over" to lie beneath it.
    Canvas& lower = AddCanvas("lower");
    // Positions are centres, so "under" spans x 300 to 700 and "over" 400 to 800, both y 300 to
    // 700. Thus x = 350 hits only "under" and x = 550 hits both.
    Image& under = AddImageAt("under", lower.GetObject(), {500, 500}, {400, 400});
    Image& over = AddImageAt("over", lower.GetObject(), {600, 500}, {400, 400});

    RoutingScene() {
        under.GetObject().AddComponent<PointerRecorder>(log, "under");
        over.GetObject().AddComponent<PointerRecorder>(log, "over");
    }
};

TEST(PointerRouting, DownGoesToTheTopmostTargetAndItsPressKeepsDragAndRelease) {
    RoutingScene scene;
    scene.Press(PointerPhase::Down, {350, 500});  // only "under" is there
    scene.Press(PointerPhase::Up, {350, 500});
    scene.Press(PointerPhase::Down, {550, 500});  // both: the later sibling is on top
    scene.Press(PointerPhase::Drag, {2000, 3000});  // far outside every rectangle
    // This point would pick "under" in a new hit test; the log must still say "over drag", because
    // the press owns the pointer.
    scene.Press(PointerPhase::Drag, {360, 500});    // over "under" alone
    scene.Press(PointerPhase::Up, {100, 100});
    scene.Press(PointerPhase::Drag, {550, 500});    // no press held: nobody
    EXPECT_EQ(scene.log, (Log{"under down", "under up", "over down", "over drag", "over drag", "over up"}));
}

TEST(PointerRouting, HigherSortOrderWinsAndABackgroundBlocksWhatIsUnder) {
    RoutingScene scene;
    Canvas& top = scene.AddCanvas("top", 5);
    scene.AddFullImage("background", top.GetObject());  // a raycast target with no receiver
    scene.Press(PointerPhase::Down, {550, 500});
    scene.Press(PointerPhase::Up, {550, 500});
    // The background takes the hit although nothing on it listens, so the event is swallowed and
    // not passed to the canvas below.
    EXPECT_TRUE(scene.log.empty());

    // The order is changed on a live canvas, so routing must use the current value at each press
    // and not one kept from creation.
    top.sortOrder = -1;  // now below "lower"
    scene.Press(PointerPhase::Down, {550, 500});
    scene.Press(PointerPhase::Up, {550, 500});
    EXPECT_EQ(scene.log, (Log{"over down", "over up"}));
}

TEST(PointerRouting, SwitchedOffCanvasOrImageLetsInputThroughButKeepsRunning) {
    RoutingScene scene;
    Canvas& top = scene.AddCanvas("top", 5);
    Image& background = scene.AddFullImage("background", top.GetObject());
    background.GetObject().AddComponent<PointerRecorder>(scene.log, "background");

    top.SetEnabled(false);
    scene.Press(PointerPhase::Down, {550, 500});
    scene.Press(PointerPhase::Up, {550, 500});
    // Switching off the canvas component must not deactivate the elements below it; they only stop
    // taking input.
    EXPECT_TRUE(background.IsActiveAndEnabled());

    top.SetEnabled(true);
    // The canvas is on again, so this flag alone has to let the press through.
    background.raycastTarget = false;
    scene.Press(PointerPhase::Down, {550, 500});
    scene.Press(PointerPhase::Up, {550, 500});

    background.raycastTarget = true;
    scene.Press(PointerPhase::Down, {550, 500});
    scene.Press(PointerPhase::Up, {550, 500});
    EXPECT_EQ(scene.log, (Log{"over down", "over up", "over down", "over up", "background down", "background up"}));
}

TEST(PointerRouting, HitWithoutReceiverGoesToTheNearestEnabledOneUpTheTree) {
    RoutingScene scene;
    Image& icon = scene.AddImageAt("icon", scene.over.GetObject(), {0, 0}, {50, 50});
    PointerRecorder& own = icon.GetObject().AddComponent<PointerRecorder>(scene.log, "icon");
    own.SetEnabled(false);
    scene.Press(PointerPhase::Down, {600, 500});
    scene.Press(PointerPhase::Up, {600, 500});
    EXPECT_EQ(scene.log, (Log{"over down", "over up"}));
}

TEST(PointerRouting, ASecondPointerIsIgnoredWhileOneIsHeld) {
    RoutingScene scene;
    scene.Press(PointerPhase::Down, {350, 500}, 0);
    // Pointer 1 lands where "over" is topmost, so any "over" entry in the log would show that it
    // was not ignored. Its Up must not end pointer 0's press either, or "under up" would be
    // missing.
    scene.Press(PointerPhase::Down, {650, 500}, 1);
    scene.Press(PointerPhase::Drag, {660, 500}, 1);
    scene.Press(PointerPhase::Up, {660, 500}, 1);
    scene.Press(PointerPhase::Up, {350, 500}, 0);
    EXPECT_EQ(scene.log, (Log{"under down", "under up"}));
}

TEST(PointerRouting, ScriptedPressesReachTheirReceiverInTheFrameTheyArePosted) {
    RoutingScene scene;
    scene.ui.PostPointer(PointerPhase::Down, {350, 500});
    scene.ui.PostPointer(PointerPhase::Drag, {355, 500});
    scene.ui.PostPointer(PointerPhase::Up, {355, 500});
    // Three events are posted before a single frame, so that frame has to deliver them all in
    // order; handing out one per frame would leave only "under down" in the log.
    scene.world.Frame(1.0f / 60);
    EXPECT_EQ(scene.log, (Log{"under down", "under drag", "under up"}));
}

struct ButtonScene : UiScene {
    Canvas& canvas = AddCanvas("canvas");
    // Centred at (500, 500) with size 200 x 100, the button covers x 400 to 600 and y 450 to 550.
    Image& image = AddImageAt("button", canvas.GetObject(), {500, 500}, {200, 100});
    Button& button = image.GetObject().AddComponent<Button>();
    int clicks = 0;
    void Count() { ++clicks; }

    // A listener is named by the object and method together; Unsubscribe takes the same pair to
    // remove it.
    ButtonScene() { button.onClick.Subscribe(this, &ButtonScene::Count); }
    // No Drag is sent between the two events, so whether the release is over the button has to be
    // judged from the Up position itself.
    void Tap(Vec2 down, Vec2 up) {
        Press(PointerPhase::Down, down);
        Press(PointerPhase::Up, up);
    }
};

TEST(ButtonClick, ReleaseOverTheButtonOfAPressOnItClicks) {
    struct Case {
        const char* name;
        Vec2 down, up;
        int clicks;
    };
    const Case cases[] = {
        {"tap inside", {500, 500}, {510, 490}, 1},
        {"released outside", {500, 500}, {900, 900}, 0},
        {"pressed outside, released inside", {900, 900}, {500, 500}, 0},
    };
    for (const Case& c : cases) {
        // A new scene per case starts the click count at zero.
        ButtonScene scene;
        scene.Tap(c.down, c.up);
        EXPECT_EQ(scene.clicks, c.clicks) << c.name;
    }
}

TEST(ButtonClick, NotInteractableOrSwitchedOffNeverClicksAndTintsItsImage) {
    ButtonScene scene;
    EXPECT_EQ(scene.image.Tint(), scene.button.normalColor);
    scene.Press(PointerPhase::Down, {500, 500});
    EXPECT_EQ(scene.image.Tint(), scene.button.pressedColor);
    scene.Press(PointerPhase::Up, {500, 500});
    EXPECT_EQ(scene.image.Tint(), scene.button.normalColor);

    scene.button.SetInteractable(false);
    EXPECT_EQ(scene.image.Tint(), scene.button.disabledColor);
    // Neither the press nor the release may replace the disabled colour while the button is not
    // interactable.
    scene.Tap({500, 500}, {500, 500});
    EXPECT_EQ(scene.image.Tint(), scene.button.disabledColor);

    scene.button.SetInteractable(true);
    // Interactable again but with its component off: the second of two separate ways to stop
    // clicks.
    scene.button.SetEnabled(false);
    scene.Tap({500, 500}, {500, 500});
    // The one click comes from the press and release at the start of the test; the two taps since
    // then added nothing.
    EXPECT_EQ(scene.clicks, 1);

    scene.button.SetEnabled(true);
    scene.Tap({500, 500}, {500, 500});
    EXPECT_EQ(scene.clicks, 2);
}

TEST(ButtonClick, ListenersCanBeRemovedAndAThrowingOneIsContained) {
    ButtonScene scene;
    scene.button.onClick.Unsubscribe(&scene, &ButtonScene::Count);
    scene.Tap({500, 500}, {500, 500});
    EXPECT_EQ(scene.clicks, 0);

    struct Thrower {
        static void Fail() { throw std::runtime_error("listener failed"); }
    };
    scene.button.onClick.Subscribe(&Thrower::Fail);
    // The exception must not leave this call, or the test itself would fail.
    scene.Tap({500, 500}, {500, 500});
    // Both the button and the UI must have let go of the press even though the listener threw; a
    // press still held would make the UI ignore other pointers.
    EXPECT_FALSE(scene.button.IsPressed());
    EXPECT_FALSE(scene.ui.IsPressed());
}

TEST(UiDrawList, CanvasesInSortOrderWithTheirVisibleElementsInHierarchyOrder) {
    RoutingScene scene;
    Canvas& front = scene.AddCanvas("front", 3);
    Image& hidden = scene.AddFullImage("hidden", front.GetObject());
    scene.AddFullImage("shown", front.GetObject());
    hidden.SetEnabled(false);
    scene.over.color = {1, 0, 0, 0.5f};
    scene.over.SetTint({0.5f, 1, 1, 1});

    UiDrawList list;
    scene.ui.BuildDrawList(list);
    // The size is asserted before indexing, since a short list would make the following lines read
    // out of bounds.
    ASSERT_EQ(list.canvases.size(), 2u);
    EXPECT_EQ(list.canvases[0].canvas, &scene.lower);
    ASSERT_EQ(list.canvases[0].items.size(), 2u);
    EXPECT_EQ(list.canvases[0].items[1].image, &scene.over);
    // The drawn colour is the image's colour times its tint, per channel: (1 x 0.5, 0 x 1, 0 x 1,
    // 0.5 x 1) = (0.5, 0, 0, 0.5).
    EXPECT_EQ(list.canvases[0].items[1].color, (Color{0.5f, 0, 0, 0.5f}));
    // Corners 0 and 2 are opposite each other, bottom-left and top-right: 600 - 200 = 400 for the
    // left edge and 500 + 200 = 700 for the top.
    EXPECT_NEAR(list.canvases[0].items[1].screenCorners[0].x, 400, 0.01f);
    EXPECT_NEAR(list.canvases[0].items[1].screenCorners[2].y, 700, 0.01f);
    // The disabled image is left out of the list altogether and not listed with a flag.
    ASSERT_EQ(list.canvases[1].items.size(), 1u);
    EXPECT_EQ(list.canvases[1].items[0].image->GetObject().Name(), "shown");
}

// A canvas below another one that overrides sorting draws and takes input in its own
// order over the whole screen, and still hides with the canvas above it.
TEST(UiDrawList, ACanvasOverridingSortingStandsOnItsOwnButHidesWithTheCanvasAbove) {
    RoutingScene scene;
    Canvas& interface = scene.AddCanvas("interface", -5);
    // The parent sorts at -5 and the popup at 5, with "lower" between them, so inheriting the
    // parent's order would put the popup behind "lower".
    Canvas& popup = scene.AddCanvas("popup", 5, &interface.GetObject());
    popup.overrideSorting = true;
    Image& front = scene.AddFullImage("front", popup.GetObject());
    front.GetObject().AddComponent<PointerRecorder>(scene.log, "front");

    UiDrawList list;
    scene.ui.BuildDrawList(list);
    ASSERT_EQ(list.canvases.size(), 3u);
    EXPECT_EQ(list.canvases[0].canvas, &interface);
    EXPECT_TRUE(list.canvases[0].items.empty()) << "the popup's image is drawn once, in its own order";
    EXPECT_EQ(list.canvases[2].canvas, &popup);
    ASSERT_EQ(list.canvases[2].items.size(), 1u);
    EXPECT_NEAR(list.canvases[2].items[0].screenCorners[2].x, 1125, 0.01f) << "the whole screen";
    scene.Press(PointerPhase::Down, {550, 500});
    scene.Press(PointerPhase::Up, {550, 500});

    // Only the parent is switched off; the popup's own component stays enabled, so its hiding has
    // to come from the canvas above.
    interface.SetEnabled(false);
    scene.ui.BuildDrawList(list);
    // The loop accepts either outcome for a hidden canvas: no entry at all, or an entry without
    // items.
    for (const UiCanvasDraw& canvas : list.canvases)
        if (canvas.canvas == &popup) {
            EXPECT_TRUE(canvas.items.empty());
        }
    // The hidden popup must stop taking input as well, so the same press now reaches "over".
    scene.Press(PointerPhase::Down, {550, 500});
    scene.Press(PointerPhase::Up, {550, 500});
    EXPECT_EQ(scene.log, (Log{"front down", "front up", "over down", "over up"}));
}

TEST(UiDrawList, ACanvasDrawnThroughACameraGoesWhenTheCameraIsSwitchedOff) {
    UiScene scene;
    Object& eye = scene.world.CreateObject("eye");
    OrthoCamera& camera = eye.AddComponent<OrthoCamera>();
    Canvas& canvas = scene.AddCanvas("arrows");
    canvas.renderMode = CanvasRenderMode::ScreenSpaceCamera;
    // The canvas refers to the object that carries the camera, not to the camera component.
    canvas.worldCamera = &eye;
    canvas.planeDistance = 10;
    scene.AddFullImage("arrow", canvas.GetObject());

    UiDrawList list;
    scene.ui.BuildDrawList(list);
    ASSERT_EQ(list.canvases.size(), 1u);
    EXPECT_EQ(list.canvases[0].items.size(), 1u);
    // Only the camera component goes off, while its object and the canvas stay active. The canvas
    // must then vanish from the list, not remain as an empty entry.
    camera.SetEnabled(false);
    // The same list is filled again, so BuildDrawList has to replace the old contents; appending
    // would keep the canvas from the first call.
    scene.ui.BuildDrawList(list);
    EXPECT_TRUE(list.canvases.empty());
}

} // namespace
} // namespace hf::test
