/*
 * Turns anchors, pivot, offset and size into a rectangle and writes the pivot's place into the
 * Transform. PlaceIn holds the arithmetic: Rect applies it up the tree without writing anything,
 * while SyncTransform stores the results, parents first. The screen queries work through the
 * Transform, so it has to be in step with the fields. The public queries therefore sync first,
 * while ScreenToLocal relies on a layout having been done.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiCamera.h"

namespace hf {

void RectTransform::DescribeFields(Binder<RectTransform>& binder) {
    binder.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

// Only the direct parent counts: an object without a RectTransform in between cuts the layout
// chain and gives null.
RectTransform* RectTransform::ParentRect() const {
    Object* parent = GetObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

RectTransform::Placement RectTransform::PlaceIn(const UiRect& parentRect) const {
    const Vec2 anchorMinPoint = parentRect.min + anchorMin * parentRect.size;
    const Vec2 anchorSpan = (anchorMax - anchorMin) * parentRect.size;
    const Vec2 size = anchorSpan + sizeDelta;
    // With a parent of min (-200, -100) and size (400, 200), anchors 0 to 1, pivot 0.5, no offset
    // and sizeDelta (-20, -20), the span is (400, 200), the size (380, 180), the pivot lands on
    // (0, 0) and the rectangle's min is (-190, -90).
    const Vec2 pivotPosition = anchorMinPoint + anchorSpan * pivot + anchoredPosition;
    return {pivotPosition, UiRect{-pivot * size, size}};
}

UiRect RectTransform::Rect() const {
    if (const Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->IsRootScreenSpace()) {
        const Vec2 size = canvas->CanvasSize();
        return UiRect{-pivot * size, size};
    }
    if (const RectTransform* parent = ParentRect()) return PlaceIn(parent->Rect()).rect;
    // Without a parent rectangle the anchors span nothing, so sizeDelta is the whole size.
    return UiRect{-pivot * sizeDelta, sizeDelta};
}

void RectTransform::SyncTransform() {
    RectTransform* parent = ParentRect();
    if (!parent) {
        ApplyLayout(nullptr);
        return;
    }
    parent->SyncTransform();
    const UiRect parentRect = parent->Rect();
    ApplyLayout(&parentRect);
}

UiRect RectTransform::ApplyLayout(const UiRect* parentRect) {
    if (Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->IsRootScreenSpace()) {
        canvas->PlaceRoot();
        return Rect();
    }
    if (!parentRect) return UiRect{-pivot * sizeDelta, sizeDelta};  // placed by its Transform alone
    return PlaceChild(*parentRect);
}

UiRect RectTransform::PlaceChild(const UiRect& parentRect) {
    const Placement placement = PlaceIn(parentRect);
    Transform& transform = GetTransform();
    const Vec3& current = transform.LocalPosition();
    // Writes only on a real change, and carries z over because layout owns just x and y.
    if (current.x != placement.pivotPosition.x || current.y != placement.pivotPosition.y)
        transform.SetLocalPosition({placement.pivotPosition.x, placement.pivotPosition.y, current.z});
    return placement.rect;
}

void RectTransform::SetWorldPosition(const Vec3& world) {
    RectTransform* parent = ParentRect();
    // The world point is converted through the parent's Transform below, so that must be up to
    // date first.
    if (parent) parent->SyncTransform();
    Transform& transform = GetTransform();
    const Object* parentObject = GetObject().Parent();
    const Vec3 local = parentObject ? parentObject->GetTransform().InverseTransformPoint(world) : world;
    if (parent) {
        // The anchors' reference point is where the pivot sits with no anchored offset.
        const Vec2 reference = PlaceIn(parent->Rect()).pivotPosition - anchoredPosition;
        // If the reference lies at x 50 and the wanted point at x 80, the offset becomes 30, and
        // PlaceIn yields 80 again at the next layout.
        anchoredPosition = Vec2(local) - reference;
    } else {
        anchoredPosition = Vec2(local);
    }
    transform.SetLocalPosition(local);
}

std::array<Vec3, 4> RectTransform::WorldCorners() {
    SyncTransform();
    const UiRect rect = Rect();
    const Mat4& toWorld = GetTransform().LocalToWorld();
    const Vec2 lo = rect.min, hi = rect.Max();
    const auto world = [&](float x, float y) { return Vec3(toWorld * Vec4(x, y, 0, 1)); };
    return {world(lo.x, lo.y), world(lo.x, hi.y), world(hi.x, hi.y), world(hi.x, lo.y)};
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const Vec2& screenPoint, const UiCamera* camera, Vec2& local) {
    SyncTransform();
    return ScreenToLocal(screenPoint, camera, local);
}

bool RectTransform::ScreenToLocal(const Vec2& screenPoint, const UiCamera* camera, Vec2& local) const {
    const Transform& transform = GetTransform();
    const Vec3 planePoint = transform.Position();
    const Vec3 planeNormal = transform.Forward();

    // Without a camera the ray runs along z through the pixel. It starts at the pivot's depth, so
    // on a tilted rectangle a negative distance is a valid hit.
    Vec3 origin(screenPoint, planePoint.z);
    Vec3 direction(0, 0, 1);
    if (camera) {
        origin = camera->ScreenToWorldPoint(screenPoint, 0);
        // Two depths under the same pixel give the ray. The direction is not normalised, so
        // distances along it count camera depth.
        direction = camera->ScreenToWorldPoint(screenPoint, 1) - origin;
    }
    const float facing = glm::dot(direction, planeNormal);
    // A rectangle seen edge-on has no single crossing point, and the division below would blow up.
    if (std::abs(facing) < 1e-6f) return false;
    const float along = glm::dot(planePoint - origin, planeNormal) / facing;
    if (camera && along < 0) return false;  // the plane lies behind the camera

    const Vec3 point = transform.InverseTransformPoint(origin + direction * along);
    // Catches what a degenerate Transform, such as one with zero scale, can produce. As on the
    // other failures, local stays unwritten.
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return false;
    local = Vec2(point);
    return true;
}

bool RectTransform::ContainsScreenPoint(const Vec2& screenPoint, const UiCamera* camera) {
    Vec2 local;
    return ScreenPointToLocalPointInRectangle(screenPoint, camera, local) && Rect().Contains(local);
}

} // namespace hf
