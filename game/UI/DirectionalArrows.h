#pragma once
// One arrow of the off-screen display. Every frame it turns toward its target (seen from
// `camTransform` in the level's plane) and, while the target lies off the screen or on
// its edge bands, shows its image on the band just inside the screen's edges; with the
// target on the screen the image is off and the arrow stays where it was. The arrow is
// put on the screen point through the canvas it is drawn on, so it lands there however
// far that canvas's plane lies from the level's.
#include <optional>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"

namespace hf {
class Camera;
class Canvas;
class Image;
class RectTransform;
}

namespace hf::game {

class DirectionalArrows : public Component {
public:
    // Fractions of the screen: the off-screen test and the band the arrows sit on.
    static constexpr float SideEdge = 0.05f;      // of the width, left and right
    static constexpr float BottomEdge = 0.02f;    // of the width (of the height for the key)
    static constexpr float TopEdge = 0.875f;      // of the height
    static constexpr float BottomBand = 0.125f;   // of the height

    Ref<RectTransform> arrowRectTransform;  // turned and moved
    Ref<Image> image;                       // on only while the target is off the screen
    Ref<Object> camTransform;               // the viewpoint of the arrow's direction
    Ref<Camera> mainCamera;                 // converts between world and screen

    void SetTargetPosition(const Vec3& position) { targetPosition = position; }
    const Vec3& TargetPosition() const { return targetPosition; }

    // The band's corners for a screen of that size, in pixels.
    static Vec2 BandMin(float width, float height) { return {SideEdge * width, BottomBand * height}; }
    static Vec2 BandMax(float width, float height) { return {(1 - SideEdge) * width, TopEdge * height}; }

    // Shown on the band by this frame's placement, and where.
    bool OnBand() const { return _bandPoint.has_value(); }
    const Vec2& BandPoint() const { return *_bandPoint; }
    // The largest side of the arrow's rectangle, in screen pixels.
    float ScreenSize() const;
    // Puts the arrow's pivot on a screen point.
    void MoveTo(const Vec2& screenPoint);

    void Update() override { Place(); }

    // Instantiated for this type and the key's arrow.
    template <class T>
    static void DescribeFields(Binder<T>& binder);

protected:
    // The per-frame placement, from this arrow's viewpoint with its lower test edge.
    virtual void Place();
    void PlaceFrom(const Vec3& viewpoint, bool lowerEdgeOfHeight);

    Vec3 targetPosition{0};

private:
    Canvas* DrawingCanvas() const;

    std::optional<Vec2> _bandPoint;  // where it stands on the band this frame; none while its target shows
};

} // namespace hf::game
