/*
 * Turns an arrow toward its world target and, when the target's screen point fails the edge test,
 * clamps that point to the band and moves the arrow there. Place picks the viewpoint and PlaceFrom
 * does the work, leaving the band point that the group spread reads later in the frame.
 */
#include "game/UI/DirectionalArrows.h"

#include <algorithm>
#include <cmath>

#include "game/UI/DirectionalArrowsKey.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace hf::game {
namespace {

// Degrees from the x axis toward the y axis, 0 up to 360.
float Angle(const Vec2& direction) {
    // atan2 gives -180 to 180 degrees, so straight down comes out as -90 and is returned as 270.
    const float degrees = glm::degrees(std::atan2(direction.y, direction.x));
    return degrees < 0 ? degrees + 360 : degrees;
}

} // namespace

template <class T>
void DirectionalArrows::DescribeFields(Binder<T>& binder) {
    binder.template Field<Vec3>("targetPosition", &T::targetPosition)
        .template Field<Ref<RectTransform>>("arrowRectTransform", &T::arrowRectTransform)
        .template Field<Ref<Image>>("image", &T::image)
        .template Field<Ref<Object>>("camTransform", &T::camTransform)
        .template Field<Ref<Camera>>("mainCamera", &T::mainCamera);
}

// The template's body lives in this file, so each type registered elsewhere needs its
// instantiation here or the link fails.
template void DirectionalArrows::DescribeFields<DirectionalArrows>(Binder<DirectionalArrows>&);
template void DirectionalArrows::DescribeFields<DirectionalArrowsKey>(Binder<DirectionalArrowsKey>&);

void DirectionalArrows::Place() {
    if (camTransform) PlaceFrom(camTransform->GetTransform().Position(), false);
}

void DirectionalArrows::PlaceFrom(const Vec3& viewpoint, bool lowerEdgeOfHeight) {
    // Cleared before any return, so an arrow that cannot be placed does not report last frame's
    // point.
    _bandPoint.reset();
    if (!mainCamera || !arrowRectTransform) return;
    // The viewpoint's depth is taken as the level's plane; the target's enters as it is.
    Vec3 direction(targetPosition.x - viewpoint.x, targetPosition.y - viewpoint.y, targetPosition.z);
    const float length = glm::length(direction);
    // A target almost at the viewpoint gives a zero direction instead of a division by nearly
    // zero; the angle is then 0.
    direction = length > 1e-5f ? direction / length : Vec3(0);
    arrowRectTransform->GetTransform().SetLocalRotation(math::FromEuler(Vec3(0, 0, Angle(Vec2(direction)))));

    const Vec3 screen = mainCamera->WorldToScreen(targetPosition);
    const Screen& size = GetWorld().GetSystem<Screen>();
    const float width = size.Width(), height = size.Height();
    const Vec2 bandMin = BandMin(width, height), bandMax = BandMax(width, height);
    // The test edge lies below the band. On a 1000 by 2000 screen it is at 20 pixels, or 40 when
    // taken from the height, while the band starts at 250: a target at height 100 counts as
    // visible, one at 10 puts the arrow at 250.
    const float lowerEdge = BottomEdge * (lowerEdgeOfHeight ? height : width);
    const bool offScreen = screen.x <= bandMin.x || screen.x >= bandMax.x || screen.y <= lowerEdge || screen.y >= bandMax.y;
    if (image) image->SetEnabled(offScreen);
    if (!offScreen) return;
    _bandPoint = glm::clamp(Vec2(screen), bandMin, bandMax);
    MoveTo(*_bandPoint);
}

Canvas* DirectionalArrows::DrawingCanvas() const {
    return arrowRectTransform ? arrowRectTransform->GetComponentInParent<Canvas>() : nullptr;
}

float DirectionalArrows::ScreenSize() const {
    const Canvas* canvas = DrawingCanvas();
    if (!arrowRectTransform || !canvas) return 0;
    const Vec2 size = arrowRectTransform->Size();
    // The scale factor turns canvas units into pixels: a 100 by 60 rectangle at scale 1.5 gives
    // 150.
    return std::max(size.x, size.y) * canvas->ScaleFactor();
}

void DirectionalArrows::MoveTo(const Vec2& screenPoint) {
    Object* parent = arrowRectTransform ? arrowRectTransform->GetObject().Parent() : nullptr;
    RectTransform* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    const Canvas* canvas = DrawingCanvas();
    Vec2 local;
    // The point goes from screen to the parent's plane and then to world space; if any part of
    // that chain fails, the arrow stays where it is.
    if (!parentRect || !canvas || !parentRect->ScreenPointToLocalPointInRectangle(screenPoint, canvas->EventCamera(), local))
        return;
    arrowRectTransform->SetWorldPosition(parent->GetTransform().TransformPoint(Vec3(local, 0)));
}

} // namespace hf::game
