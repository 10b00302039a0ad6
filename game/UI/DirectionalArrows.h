#pragma once
// One arrow of the off-screen display. Every frame it turns toward its target (seen from
// `camTransform` in the level's plane) and, while the target lies off the screen or on
// its edge bands, shows its image on the band just inside the screen's edges; with the
// target on the screen the image is off and the arrow stays where it was.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"

namespace hf {
class Camera;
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

    void Update() override { Place(); }

    // Instantiated for this type and the key's arrow.
    template <class T>
    static void DescribeFields(Binder<T>& binder);

protected:
    // The per-frame placement, from this arrow's viewpoint with its lower test edge.
    virtual void Place();
    void PlaceFrom(const Vec3& viewpoint, bool lowerEdgeOfHeight);

    Vec3 targetPosition{0};
};

} // namespace hf::game
