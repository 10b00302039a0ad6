#include "game/Enemies/HealthBar.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace hf::game {

void HealthBar::DescribeFields(Binder<HealthBar>& binder) { binder.Field("HPCanvas", &HealthBar::HPCanvas).Field("slider", &HealthBar::slider); }

void HealthBar::OnEnable() {
    Camera* camera = Camera::Main(GetWorld());
    _cameraTransform = camera ? &camera->GetObject() : nullptr;
    // A template cannot name the scene's camera; without one a world-space bar is drawn
    // at its world coordinates read as pixels, far off in a corner of the screen.
    if (HPCanvas && !HPCanvas->worldCamera) HPCanvas->worldCamera = _cameraTransform;
}

void HealthBar::UpdateHealthBar(float health, float maxHealth, float disapearTime) {
    // A zero maximum would divide by zero; such a bar counts as empty.
    _currentHealth = maxHealth > 0 ? health / maxHealth : 0;
    if (!(_currentHealth > 0)) StartRoutine(DisableHealthBarCor(disapearTime));
    if (slider) slider->fillAmount = _currentHealth;
}

Routine HealthBar::DisableHealthBarCor(float time) {
    co_await WaitRealSeconds(time);
    DisableHealthBar();
}

void HealthBar::DisableHealthBar() {
    if (HPCanvas) HPCanvas->SetEnabled(false);
}

void HealthBar::ResetHealthBar() {
    StopAllRoutines();  // only hides run here
    if (HPCanvas) HPCanvas->SetEnabled(true);
}

// Pointing +z at the camera shows the canvas's back, hence the half turn.
void HealthBar::Update() {
    if (!_cameraTransform) return;
    Transform& own = GetTransform();
    own.LookAt(_cameraTransform->GetTransform().Position(), Vec3(0, 1, 0));
    own.SetRotation(own.Rotation() * glm::angleAxis(glm::radians(180.0f), Vec3(0, 1, 0)));
}

} // namespace hf::game
