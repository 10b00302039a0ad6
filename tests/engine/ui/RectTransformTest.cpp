/*
 * Checks the layout arithmetic of UI rectangles, from anchors, pivot, offset and size to corners
 * in the world or on the screen, and back from a point to local or anchored coordinates. Each test
 * builds a canvas for a chosen screen size, adds rectangles and reads the results without running
 * a frame, so layout has to be worked out when it is asked for. On overlay canvases world units
 * are screen pixels. The camera tests place the canvas in the world and go through the camera
 * instead.
 */
#include <gtest/gtest.h>

#include "support/UiScene.h"

namespace hf::test {
namespace {

// Corners run bottom left, top left, top right, bottom right, so two opposite corners describe the
// whole expected rectangle.
void ExpectCorners(const std::array<Vec3, 4>& corners, Vec2 min, Vec2 max, const std::string& what) {
    const Vec2 expected[4] = {min, {min.x, max.y}, max, {max.x, min.y}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, 0.01f) << what << " corner " << i;
        EXPECT_NEAR(corners[i].y, expected[i].y, 0.01f) << what << " corner " << i;
    }
}

// Canvas scale matches the width: at 1125 wide a reference pixel is a screen pixel; at
// 562.5 x 1000 it is half of one and the canvas is 1125 x 2000 reference pixels tall.
TEST(RectTransformLayout, AnchorsAndPivotsGiveScreenRectanglesAtTwoScreenSizes) {
    struct Case {
        const char* name;
        // sizeDelta is added to the span between the anchors. With both anchors at one point it is
        // the size itself; on stretched anchors a negative value leaves a margin.
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Vec2 minAtReference, maxAtReference;  // screen pixels at 1125 x 2436
        Vec2 minAtHalf, maxAtHalf;            // screen pixels at 562.5 x 1000
    };
    // The stretched case spans 1125 x 2436, less (100, 200), centred: x 50 to 1075 and y 100 to
    // 2336. The top-right case puts its pivot corner at (1120, 2431) and extends 200 left and 100
    // down. On the small screen that corner is (1120, 1995) in canvas units, halved to (560,
    // 997.5).
    const Case cases[] = {
        {"centred box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 200},
         {512.5f, 1118}, {612.5f, 1318}, {256.25f, 450}, {306.25f, 550}},
        {"bottom-left pivot offset", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50},
         {10, 20}, {110, 70}, {5, 10}, {55, 35}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {200, 100},
         {920, 2331}, {1120, 2431}, {460, 947.5f}, {560, 997.5f}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200},
         {50, 100}, {1075, 2336}, {25, 50}, {537.5f, 950}},
        {"top bar stretched across", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 300},
         {0, 2136}, {1125, 2436}, {0, 850}, {562.5f, 1000}},
    };
    for (const Case& c : cases) {
        // The half screen also has other proportions, so a layout that merely halved the first
        // results would fail for anchors at the top.
        for (const bool half : {false, true}) {
            UiScene scene(half ? Vec2(562.5f, 1000) : Vec2(1125, 2436));
            Canvas& canvas = scene.AddCanvas("canvas");
            RectTransform& rect = scene.AddRect(c.name, canvas.GetObject(), c.anchorMin, c.anchorMax, c.pivot,
                                                c.anchoredPosition, c.sizeDelta);
            ExpectCorners(rect.WorldCorners(), half ? c.minAtHalf : c.minAtReference, half ? c.maxAtHalf : c.maxAtReference,
                          std::string(c.name) + (half ? " (half screen)" : ""));
        }
    }
}

TEST(RectTransformLayout, NestedRectanglesFollowTheirParentAndItsChanges) {
    UiScene scene;
    Canvas& canvas = scene.AddCanvas("canvas");
    RectTransform& panel = scene.AddRect("panel", canvas.GetObject(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 400});
    // Anchors from 0.5 to 1 cover the upper right quarter of the panel. The panel spans 100 to
    // 500, so the child spans 300 to 500.
    RectTransform& child = scene.AddRect("child", panel.GetObject(), {0.5f, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    ExpectCorners(child.WorldCorners(), {300, 300}, {500, 500}, "child of panel");
    EXPECT_EQ(child.Size(), Vec2(200, 200));

    // Only the parent's fields change. The panel now spans x 0 to 200 and y 100 to 500, so the
    // child has to be derived anew as x 100 to 200 and y 300 to 500; a kept result would fail
    // here.
    panel.anchoredPosition.x = 0;
    panel.sizeDelta = {200, 400};
    ExpectCorners(child.WorldCorners(), {100, 300}, {200, 500}, "after the panel moved and shrank");
}

// On an overlay canvas at half the reference width a canvas unit is half a pixel: the
// world point is a screen point, the anchored position follows in canvas units.
TEST(RectTransformLayout, SettingTheWorldPositionMovesThePivotThereAndTheAnchoredPositionFollows) {
    UiScene scene({562.5f, 1218});
    Canvas& canvas = scene.AddCanvas("canvas");
    RectTransform& panel = scene.AddRect("panel", canvas.GetObject(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 400});
    RectTransform& arrow = scene.AddRect("arrow", panel.GetObject(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {20, 20});

    arrow.SetWorldPosition(Vec3(75, 150, 0));
    EXPECT_NEAR(arrow.GetTransform().Position().x, 75, 0.01f);
    EXPECT_NEAR(arrow.GetTransform().Position().y, 150, 0.01f);
    // Screen (75, 150) is canvas (150, 300), panel-local (50, 200), 350 and 200 short of its top-right anchor.
    EXPECT_NEAR(arrow.anchoredPosition.x, -350, 0.01f);
    EXPECT_NEAR(arrow.anchoredPosition.y, -200, 0.01f);
    // Asking for the corners lays the arrow out again from its anchored position, so the stored
    // offset has to lead back to the same point. The pivot is in the middle, so the mean of two
    // opposite corners is the pivot's position.
    const auto corners = arrow.WorldCorners();
    EXPECT_NEAR((corners[0].x + corners[2].x) / 2, 75, 0.01f) << "a later layout keeps it there";
    EXPECT_NEAR((corners[0].y + corners[2].y) / 2, 150, 0.01f);
}

TEST(RectTransformLayout, MatchingTheHeightScalesByTheScreenHeight) {
    UiScene scene({1000, 1218});
    Canvas& canvas = scene.AddCanvas("canvas");
    // At 1 the height alone sets the scale: 1218 / 2436 = 0.5. By width it would be 1000 / 1125,
    // about 0.89. The canvas size is the screen divided by the scale, which makes it 2000 wide.
    canvas.matchWidthOrHeight = 1;
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
    EXPECT_NEAR(canvas.CanvasSize().x, 2000, 0.01f);
    EXPECT_NEAR(canvas.CanvasSize().y, 2436, 0.01f);
}

TEST(RectTransformLayout, ScreenPointToLocalPointThroughACameraOrFailingCleanly) {
    UiScene scene;
    Object& cameraObject = scene.world.CreateObject("camera");
    OrthoCamera& camera = cameraObject.AddComponent<OrthoCamera>();
    Canvas& canvas = scene.AddCanvas("world canvas");
    canvas.renderMode = CanvasRenderMode::WorldSpace;
    canvas.worldCamera = &cameraObject;
    RectTransform& rect = *canvas.GetComponent<RectTransform>();
    rect.sizeDelta = {2, 1};
    canvas.GetTransform().SetPosition({5, 5, 0});

    Vec2 local;
    ASSERT_TRUE(rect.ScreenPointToLocalPointInRectangle({550, 520}, &camera, local));
    // The canvas centre is at (5, 5) and the camera shows 100 pixels per unit, so pixel (550, 520)
    // is world (5.5, 5.2), which is (0.5, 0.2) from the pivot.
    EXPECT_NEAR(local.x, 0.5f, 1e-4f);
    EXPECT_NEAR(local.y, 0.2f, 1e-4f);

    // Seen edge-on, the rectangle's plane is never reached.
    canvas.GetTransform().SetEulerAngles({0, 90, 0});
    // The marker value shows that a failed call leaves the output as it was, so a caller may keep
    // its last good point.
    local = Vec2(42);
    EXPECT_FALSE(rect.ScreenPointToLocalPointInRectangle({550, 520}, &camera, local));
    EXPECT_EQ(local, Vec2(42));

    // Behind the camera.
    canvas.GetTransform().SetEulerAngles({0, 0, 0});
    canvas.GetTransform().SetPosition({5, 5, -20});
    EXPECT_FALSE(rect.ScreenPointToLocalPointInRectangle({550, 520}, &camera, local));
}

TEST(RectTransformLayout, CanvasThroughACameraCoversTheScreen) {
    UiScene scene({1000, 2000});
    Object& cameraObject = scene.world.CreateObject("camera");
    OrthoCamera& camera = cameraObject.AddComponent<OrthoCamera>();
    Canvas& canvas = scene.AddCanvas("canvas");
    canvas.renderMode = CanvasRenderMode::ScreenSpaceCamera;
    canvas.worldCamera = &cameraObject;
    canvas.planeDistance = 5;
    RectTransform& box = scene.AddRect("box", canvas.GetObject(), {1, 1}, {1, 1}, {1, 1}, {0, 0}, {112.5f, 112.5f});

    const auto corners = box.WorldCorners();
    // The canvas stands planeDistance in front of the camera: from z = -10, looking towards +z, 5
    // units reach z = -5.
    EXPECT_NEAR(corners[2].z, -5, 1e-4f);
    EXPECT_NEAR(camera.WorldToScreenPoint(corners[2]).x, 1000, 0.05f);
    EXPECT_NEAR(camera.WorldToScreenPoint(corners[2]).y, 2000, 0.05f);
    // The scale is 1000 / 1125, so 112.5 canvas units are 100 pixels. The box is pinned by its
    // top-right corner and spans x 900 to 1000, which is why 950 is inside and 850 is not.
    EXPECT_NEAR(camera.WorldToScreenPoint(corners[0]).x, 900, 0.05f);
    EXPECT_TRUE(box.ContainsScreenPoint({950, 1950}, &camera));
    EXPECT_FALSE(box.ContainsScreenPoint({850, 1950}, &camera));
}

} // namespace
} // namespace hf::test
