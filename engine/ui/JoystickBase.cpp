/*
 * Turns pointer positions into a stick input and moves the handle to match. Start looks up the
 * canvas, without which OnDrag does nothing. A press is handled as a drag: OnDrag stores the raw
 * input in _input, lets the virtual HandleInput rewrite it, then places the handle from the
 * result. Horizontal and Vertical snap the value as they read it and leave _input alone.
 */
#include "engine/ui/JoystickBase.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiCamera.h"

namespace hf {
namespace {

constexpr Vec2 Centre{0.5f, 0.5f};

// Unsigned angle in degrees between two vectors; 0 when either is (nearly) zero.
float AngleBetween(const Vec2& a, const Vec2& b) {
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine slightly past 1, where acos would return NaN, so it is clamped.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

Vec2 WorldToScreenPoint(const UiCamera* camera, const Vec3& world) {
    return camera ? camera->WorldToScreenPoint(world) : Vec2(world);
}

} // namespace

void JoystickBase::Start() {
    // Passing the fields through their own setters turns negative loaded values positive.
    SetHandleRange(handleRange);
    SetDeadZone(deadZone);
    _baseRect = GetComponent<RectTransform>();
    _canvas = GetComponentInParent<Canvas>();
    if (!_canvas) {
        Log::Error("The Joystick is not placed inside a canvas");
        Log::Info("  on '" + GetObject().Name() + "'");
    }
    if (!background || !handle) {
        Log::Error("joystick '" + GetObject().Name() + "' needs a background and a handle");
        return;
    }
    // OnDrag takes the background's position as the ring's centre, which holds only with the pivot
    // in the middle.
    background->pivot = Centre;
    handle->anchorMin = Centre;
    handle->anchorMax = Centre;
    handle->pivot = Centre;
    handle->anchoredPosition = Vec2(0);
}

const UiCamera* JoystickBase::Camera() const {
    const Canvas* canvas = _canvas.Get();
    return canvas ? canvas->EventCamera() : nullptr;
}

void JoystickBase::OnPointerDown(const PointerEventData& event) { OnDrag(event); }

void JoystickBase::OnDrag(const PointerEventData& event) {
    Canvas* canvas = _canvas.Get();
    if (!canvas || !background || !handle) return;
    const UiCamera* camera = Camera();
    // Brings the Transform up to date with the layout before its world position is read.
    background->SyncTransform();
    const Vec2 centre = WorldToScreenPoint(camera, background->GetTransform().Position());
    const Vec2 radius = background->Size() * 0.5f;
    // Radius is in canvas units but the event is in pixels. A background 200 wide at scale 2 spans
    // 200 pixels from centre to rim, so a pointer 50 pixels to the right gives input 0.25.
    const Vec2 span = radius * canvas->ScaleFactor();
    if (span.x <= 0 || span.y <= 0) return;  // a collapsed background gives no direction

    Vec2 input = (event.position - centre) / span;
    // Zeroed before the length is taken, so the dead zone and the rim see just the axis in use.
    if (axisOptions == AxisOptions::Vertical) input.x = 0;
    if (axisOptions == AxisOptions::Horizontal) input.y = 0;
    const float magnitude = glm::length(input);
    const Vec2 normalised = magnitude > 0.00001f ? input / magnitude : Vec2(0);
    // Must be set before HandleInput, which leaves it as it is between the dead zone and the rim.
    _input = input;
    HandleInput(magnitude, normalised, radius, camera);
    handle->anchoredPosition = _input * radius * handleRange;
}

void JoystickBase::HandleInput(float magnitude, const Vec2& normalised, const Vec2&, const UiCamera*) {
    // Input past the dead zone isn't rescaled: with a zone of 0.2, a magnitude of 0.3 stays 0.3.
    if (magnitude <= deadZone) _input = Vec2(0);
    else if (magnitude > 1) _input = normalised;
}

void JoystickBase::OnPointerUp(const PointerEventData&) {
    _input = Vec2(0);
    if (handle) handle->anchoredPosition = Vec2(0);
}

float JoystickBase::Horizontal() const { return snapX ? SnapFloat(_input.x, AxisOptions::Horizontal) : _input.x; }

float JoystickBase::Vertical() const { return snapY ? SnapFloat(_input.y, AxisOptions::Vertical) : _input.y; }

float JoystickBase::SnapFloat(float value, AxisOptions snapAxis) const {
    if (value == 0) return 0;
    const float sign = value > 0 ? 1.0f : -1.0f;
    if (axisOptions != AxisOptions::Both) return sign;
    // Measured from straight up: 0 is up, 90 either side, 180 down. An axis reads 0 when the stick
    // is within 22.5 degrees of the other axis, so 45 degrees up and right gives (1, 1).
    const float angle = AngleBetween(_input, Vec2(0, 1));
    if (snapAxis == AxisOptions::Horizontal) return (angle < 22.5f || angle > 157.5f) ? 0.0f : sign;
    return (angle > 67.5f && angle < 112.5f) ? 0.0f : sign;
}

Vec2 JoystickBase::ScreenPointToAnchoredPosition(const Vec2& screenPoint) {
    RectTransform* own = _baseRect.Get();
    if (!own || !background) return Vec2(0);
    Vec2 local;
    if (!own->ScreenPointToLocalPointInRectangle(screenPoint, Camera(), local)) return Vec2(0);
    const Vec2 size = own->Size();
    // Adding pivot * size measures the point from the bottom-left corner instead of the pivot;
    // subtracting anchorMax * size then makes it relative to the background's anchor.
    return local - background->anchorMax * size + own->pivot * size;
}

} // namespace hf
