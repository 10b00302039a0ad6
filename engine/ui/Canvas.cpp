/*
 * Decides whether a canvas is a root and is shown, how large its units are, and where its
 * Transform sits. PlaceRoot combines the rest: ScreenSize and ScaleFactor give the size,
 * EventCamera picks between pixel and world placement, and SetPose writes the result. The canvas
 * is registered with UiSystem from Awake until OnDestroy, so switching it off does not remove it
 * there.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/UiSystem.h"

namespace hf {
namespace {

const char* const RenderModeNames[] = {"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"};

} // namespace

void Canvas::DescribeFields(Binder<Canvas>& binder) {
    binder.Enum("renderMode", &Canvas::renderMode, RenderModeNames)
        .Field("sortOrder", &Canvas::sortOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) GetObject().AddComponent<RectTransform>();
    GetWorld().GetSystem<UiSystem>().Register(*this);
}

void Canvas::OnDestroy() { GetWorld().GetSystem<UiSystem>().Unregister(*this); }

bool Canvas::IsRoot() const {
    const Object* parent = GetObject().Parent();
    // The search starts at the parent, so the canvas does not find itself.
    return overrideSorting || !parent || !parent->GetComponentInParent<Canvas>();
}

bool Canvas::ShownAbove() const {
    // Starts above this canvas: its own switch is not part of the answer.
    for (const Object* at = GetObject().Parent(); at; at = at->Parent())
        if (const Canvas* canvas = at->GetComponent<Canvas>(); canvas && !canvas->Enabled()) return false;
    return true;
}

bool Canvas::CameraShowsIt() const {
    if (renderMode != CanvasRenderMode::ScreenSpaceCamera) return true;
    const Object* cameraObject = worldCamera.Get();
    // The camera is found by its UiCamera interface, so a cast across to Component is needed to
    // ask whether it is on. Without a camera the canvas counts as shown.
    const Component* camera = cameraObject ? dynamic_cast<const Component*>(cameraObject->GetComponent<UiCamera>()) : nullptr;
    return !camera || camera->IsActiveAndEnabled();
}

bool Canvas::IsRootScreenSpace() const { return renderMode != CanvasRenderMode::WorldSpace && IsRoot(); }

Vec2 Canvas::ScreenSize() const { return GetWorld().GetSystem<UiSystem>().ScreenSize(); }

float Canvas::ScaleFactor() const {
    if (renderMode == CanvasRenderMode::WorldSpace) return 1;
    const Vec2 screen = ScreenSize();
    // A zero or negative reference would break the division or the logarithm below.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    const float widthLog = std::log2(screen.x / referenceResolution.x);
    const float heightLog = std::log2(screen.y / referenceResolution.y);
    const float match = math::Clamp01(matchWidthOrHeight);
    // Blending logarithms makes doubling and halving cancel out. A 2250 x 2436 screen on a 1125 x
    // 2436 reference gives logs 1 and 0: scale 2 at match 0, 1 at match 1, about 1.41 at 0.5.
    return std::exp2(widthLog + (heightLog - widthLog) * match);
}

Vec2 Canvas::CanvasSize() const { return ScreenSize() / ScaleFactor(); }

const UiCamera* Canvas::EventCamera() const {
    // An overlay canvas ignores worldCamera even when one is set.
    if (renderMode == CanvasRenderMode::ScreenSpaceOverlay) return nullptr;
    Object* cameraObject = worldCamera.Get();
    return cameraObject ? cameraObject->GetComponent<UiCamera>() : nullptr;
}

void Canvas::PlaceRoot() {
    const RectTransform* rect = GetComponent<RectTransform>();
    const Vec2 pivot = rect ? rect->pivot : Vec2(0.5f);
    // The Transform sits at the pivot, so that is the pixel to place: pivot 0.5, 0.5 on 1125 x
    // 2436 gives 562.5, 1218.
    const Vec2 screenPivot = pivot * ScreenSize();
    const float scale = ScaleFactor();
    const UiCamera* camera = EventCamera();
    if (!camera) {
        SetPose(Vec3(screenPivot, 0), Quat(1, 0, 0, 0), Vec3(scale));
        return;
    }
    // The plane at planeDistance, spanned by where one pixel right and one pixel up land.
    const Vec3 origin = camera->ScreenToWorldPoint(screenPivot, planeDistance);
    const Vec3 right = camera->ScreenToWorldPoint(screenPivot + Vec2(1, 0), planeDistance) - origin;
    const Vec3 up = camera->ScreenToWorldPoint(screenPivot + Vec2(0, 1), planeDistance) - origin;
    const float pixelSize = glm::length(right);
    // No usable axes to build a rotation from, so the last pose stays.
    if (pixelSize <= 0 || glm::length(up) <= 0) return;
    const Vec3 x = right / pixelSize;
    const Vec3 y = glm::normalize(up);
    // The cross product supplies the third axis, making the matrix a pure rotation without
    // mirroring.
    const Quat rotation = glm::quat_cast(glm::mat3(x, y, glm::cross(x, y)));
    // World size per pixel times pixels per canvas unit: 0.1 and 2 give 0.2 world units per canvas
    // unit.
    SetPose(origin, rotation, Vec3(pixelSize * scale));
}

// Only a real change touches the Transform: that marks the whole UI tree below stale.
void Canvas::SetPose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    Transform& transform = GetTransform();
    if (transform.Position() != position) transform.SetPosition(position);
    if (transform.Rotation() != rotation) transform.SetRotation(rotation);
    if (transform.LocalScale() != scale) transform.SetLocalScale(scale);
}

} // namespace hf
