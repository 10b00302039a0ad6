#pragma once
// Base of on-screen joysticks: a background ring and a handle knob, both layout
// rectangles, steered by the press, drags and release the UI delivers.
//
// Drag with pointer p: c = the background's centre on screen, r = half its size;
// input = (p - c) / (r * canvas scale factor), the off axis zeroed by the axis option;
// HandleInput(magnitude, normalised, r, camera) then zeroes it inside the dead zone and
// clamps it to unit length beyond the rim; the handle sits at input * r * handle range.
// Horizontal / Vertical read the input, snapped to -1, 0 or +1 on axes whose snap
// flag is set. Overrides that extend a step call the base's version themselves.
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace hf {

class Canvas;
class UiCamera;

enum class AxisOptions { Both, Horizontal, Vertical };

class JoystickBase : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    float handleRange = 1;  // how far the handle travels, in background radii
    float deadZone = 0;     // input magnitudes up to this count as none
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    Ref<RectTransform> background;
    Ref<RectTransform> handle;

    // The base's content fields, for the registration of a derived joystick too.
    template <class T>
    static void DescribeFields(Binder<T>& binder);

    float HandleRange() const { return handleRange; }
    void SetHandleRange(float range) { handleRange = std::abs(range); }
    float DeadZone() const { return deadZone; }
    void SetDeadZone(float zone) { deadZone = std::abs(zone); }

    float Horizontal() const;
    float Vertical() const;
    Vec2 Direction() const { return {Horizontal(), Vertical()}; }
    const Vec2& Input() const { return _input; }

    // Finds its rectangle and canvas (an error without one: no input then), centres
    // the background's pivot and the handle.
    void Start() override;
    // The drag handling with the same event.
    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    // Input zero, handle at the centre.
    void OnPointerUp(const PointerEventData& event) override;

protected:
    virtual void HandleInput(float magnitude, const Vec2& normalised, const Vec2& radius, const UiCamera* camera);
    // The screen point as an anchored position for the background in this joystick's
    // rectangle; zero when the point cannot be converted.
    Vec2 ScreenPointToAnchoredPosition(const Vec2& screenPoint);

    void SetInput(const Vec2& input) { _input = input; }
    Canvas* GetCanvas() const { return _canvas.Get(); }

private:
    float SnapFloat(float value, AxisOptions snapAxis) const;
    const UiCamera* Camera() const;

    Ref<RectTransform> _baseRect;
    Ref<Canvas> _canvas;
    Vec2 _input{0};
};

template <class T>
void JoystickBase::DescribeFields(Binder<T>& binder) {
    static const char* const axisNames[] = {"Both", "Horizontal", "Vertical"};
    binder.template Field<float>("handleRange", &T::handleRange)
        .template Field<float>("deadZone", &T::deadZone)
        .template Enum<AxisOptions>("axisOptions", &T::axisOptions, axisNames)
        .template Field<bool>("snapX", &T::snapX)
        .template Field<bool>("snapY", &T::snapY)
        .template Field<Ref<RectTransform>>("background", &T::background)
        .template Field<Ref<RectTransform>>("handle", &T::handle);
}

} // namespace hf
