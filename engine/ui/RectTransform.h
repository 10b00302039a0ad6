#pragma once
// Layout rectangle of a UI object, beside its Transform. Its rectangle is placed in
// the parent's rectangle by anchors (fractions of the parent's size), a pivot
// (fraction of its own size), the pivot's offset from the anchors' reference point
// and a size added to the anchors' span. It drives its object's local x and y (the
// Transform's origin is the pivot), so rotation and scale of the Transform apply.
//
// A root screen-space canvas owns the size and placement of its own rectangle.
// Values are in canvas units (reference pixels for a screen-space canvas).
#include <array>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {

class UiCamera;

class RectTransform : public Component {
public:
    static void DescribeFields(Binder<RectTransform>& binder);
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{100, 100};

    // Own rectangle, relative to the pivot, computed from the current values up the tree.
    UiRect Rect() const;
    Vec2 Size() const { return Rect().size; }

    // Puts the pivot at a world point: the Transform goes there at once and the anchored
    // position changes to match, so later layout keeps the element where it was put.
    void SetWorldPosition(const Vec3& world);

    // Writes the pivot's place into the Transform (and the canvas's, for a canvas root),
    // for this rectangle and every one above it.
    void SyncTransform();
    // Bottom-left, top-left, top-right, bottom-right in world space (screen pixels for an
    // overlay canvas).
    std::array<Vec3, 4> WorldCorners();

    // The screen point as a point of this rectangle's own space. Without a camera the
    // canvas is taken to lie in screen pixels. False when the point's ray misses the
    // rectangle's plane or the transform cannot be inverted.
    bool ScreenPointToLocalPointInRectangle(const Vec2& screenPoint, const UiCamera* camera, Vec2& local);
    bool ContainsScreenPoint(const Vec2& screenPoint, const UiCamera* camera);

    // Placement of a child's pivot in the parent's space, and its own rectangle.
    struct Placement {
        Vec2 pivotPosition;
        UiRect rect;
    };
    Placement PlaceIn(const UiRect& parentRect) const;

private:
    friend class UiSystem;

    RectTransform* ParentRect() const;
    // The screen point in this rectangle's space with the Transform as it stands.
    bool ScreenToLocal(const Vec2& screenPoint, const UiCamera* camera, Vec2& local) const;
    // Places only this rectangle, given its parent's (null for a layout root); returns its own.
    UiRect ApplyLayout(const UiRect* parentRect);
    // The same for a rectangle known not to be a canvas root.
    UiRect PlaceChild(const UiRect& parentRect);
};

} // namespace hf
