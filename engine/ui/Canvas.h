#pragma once
// Canvas: the root of a tree of UI elements and how it reaches the screen.
//
// - ScreenSpaceOverlay: drawn over everything in screen pixels. Its rectangle is the
//   screen divided by the scale factor, so its units are reference pixels.
// - ScreenSpaceCamera: the same rectangle, placed `planeDistance` in front of
//   `worldCamera` so that it fills the view (overlay when the camera is missing).
// - WorldSpace: its rectangle (sizeDelta) lives in the world under its Transform; the
//   renderer uses the Transform's matrix, input uses `worldCamera`.
//
// Scale factor of screen-space canvases: reference resolution 1125 x 2436, blended
// between matching the width (matchWidthOrHeight 0, the default: a portrait layout
// keeps its width on every phone) and the height (1) in log space.
//
// Switching the component off hides drawing and input of the subtree only; every
// component below keeps running. A canvas below another one draws with that one's
// sort order; it can still hide its own subtree. One that sets `overrideSorting`
// stands on its own instead (its own sort order, render mode and screen rectangle) and
// is only hidden with the canvases above it.
//
// A ScreenSpaceCamera canvas is drawn by its camera: while that camera is switched
// off, the canvas is neither drawn nor hit.
#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {

class UiCamera;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    static void DescribeFields(Binder<Canvas>& binder);
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    int sortOrder = 0;  // higher draws later, on top, and is hit first
    bool overrideSorting = false;  // below another canvas: stands on its own all the same
    Ref<Object> worldCamera;
    float planeDistance = 100;
    Vec2 referenceResolution{1125, 2436};
    float matchWidthOrHeight = 0;

    // No canvas above it, or it overrides sorting.
    bool IsRoot() const;
    // Every canvas above it is switched on.
    bool ShownAbove() const;
    // Not a ScreenSpaceCamera canvas whose camera is switched off.
    bool CameraShowsIt() const;
    bool IsRootScreenSpace() const;
    // Screen pixels per canvas unit; 1 for a world-space canvas.
    float ScaleFactor() const;
    // Size of a root screen-space canvas's rectangle in canvas units.
    Vec2 CanvasSize() const;
    // The camera that maps this canvas to the screen (null: canvas units are screen pixels).
    const UiCamera* EventCamera() const;

    // Puts a root screen-space canvas's Transform where its rectangle covers the screen.
    void PlaceRoot();

    void Awake() override;
    void OnDestroy() override;

private:
    Vec2 ScreenSize() const;
    void SetPose(const Vec3& position, const Quat& rotation, const Vec3& scale);
};

} // namespace hf
