/*
 * Finds the world's main camera and converts between world space and screen pixels. Enabled
 * cameras register in the world's CameraList, which Main searches first. Both conversions rest on
 * ViewMatrix, so its z convention and theirs have to change together.
 */
#include "engine/scene/Camera.h"

#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/core/Screen.h"
#include "engine/scene/CameraList.h"

namespace hf {

void Camera::DescribeFields(Binder<Camera>& binder) {
    binder.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("main", &Camera::main)
        .Field("backgroundColor", &Camera::backgroundColor);
}

namespace {

// The camera looks along its own +z, but glm::perspective expects -z in front: for an unturned
// camera at the origin, (0, 0, 5) becomes z = -5.
const Mat4 MirrorZ = glm::scale(Mat4(1), Vec3(1, 1, -1));

} // namespace

void Camera::OnEnable() { GetWorld().GetSystem<CameraList>().Add(*this); }

void Camera::OnDisable() {
    if (CameraList* list = GetWorld().FindSystem<CameraList>()) list->Remove(*this);
}

Camera* Camera::Main(World& world) {
    Camera* found = nullptr;
    int candidates = 0;
    // The increment comes last in the test, so it counts every qualifying camera while only the
    // first is stored.
    for (Camera* camera : world.GetSystem<CameraList>().Enabled())
        if (camera->main && camera->IsActiveAndEnabled() && candidates++ == 0) found = camera;
    if (candidates <= 1) return found;
    // Several main cameras, which content does not do: the first in scene order wins.
    std::vector<Camera*> cameras;
    for (const auto& root : world.Roots()) {
        cameras.clear();
        root->GetComponentsInChildren<Camera>(cameras);
        for (Camera* camera : cameras)
            if (camera->main && camera->IsActiveAndEnabled()) return camera;
    }
    return nullptr;
}

float Camera::PixelWidth() const { return GetWorld().GetSystem<Screen>().Width(); }
float Camera::PixelHeight() const { return GetWorld().GetSystem<Screen>().Height(); }
float Camera::Aspect() const { return PixelWidth() / PixelHeight(); }

Mat4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    // Scale is left out, so a scaled transform does not distort the view.
    const Mat4 pose = glm::translate(Mat4(1), transform.Position()) * glm::mat4_cast(transform.Rotation());
    return MirrorZ * glm::inverse(pose);
}

Mat4 Camera::ProjectionMatrix() const { return glm::perspective(glm::radians(fieldOfView), Aspect(), nearClip, farClip); }

Vec3 Camera::WorldToScreen(const Vec3& world) const {
    const Vec4 view = ViewMatrix() * Vec4(world, 1);
    const Vec4 clip = ProjectionMatrix() * view;
    const float depth = -view.z;
    // A point level with the camera has no projection; the screen centre stands in. Behind the
    // camera, depth is negative and x and y come out mirrored.
    if (std::abs(clip.w) < 1e-6f) return {PixelWidth() * 0.5f, PixelHeight() * 0.5f, depth};
    const Vec2 ndc = Vec2(clip) / clip.w;
    return {(ndc.x + 1) * 0.5f * PixelWidth(), (ndc.y + 1) * 0.5f * PixelHeight(), depth};
}

// screen.z is depth along the view direction, not distance. With a 90 degree field of view and
// depth 10, halfHeight is 10; depth 0 gives the camera's position.
Vec3 Camera::ScreenToWorld(const Vec3& screen) const {
    const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f) * screen.z;
    const Vec2 ndc(screen.x / PixelWidth() * 2 - 1, screen.y / PixelHeight() * 2 - 1);
    const Vec4 view(ndc.x * halfHeight * Aspect(), ndc.y * halfHeight, -screen.z, 1);
    return Vec3(glm::inverse(ViewMatrix()) * view);
}

} // namespace hf
