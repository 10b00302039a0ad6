#include "game/Managers/UiManager.h"

#include "game/GameEvents.h"
#include "game/ScreensController.h"
#include "engine/core/Log.h"

namespace hf::game {

void UiManager::DescribeFields(Binder<UiManager>& binder) {
    binder.Field("screensController", &UiManager::screensController).Field("joystick", &UiManager::joystick);
}

void UiManager::Awake() {
    _instance = this;
    if (!joystick) Log::Warning("UiManager '" + GetObject().Name() + "' has no joystick object to switch");
    if (!screensController) {
        Log::Error("UiManager '" + GetObject().Name() + "' has no screens controller; no screen is built");
        return;
    }
    screensController->Init();
}

void UiManager::OnEnable() {
    GameEvents::StartGame.Subscribe(this, &UiManager::ActivateJoystick);
    GameEvents::Win.Subscribe(this, &UiManager::DeactivateJoystick);
    GameEvents::FinishAnimation.Subscribe(this, &UiManager::DeactivateJoystick);
    GameEvents::Deactivate.Subscribe(this, &UiManager::DeactivateJoystick);
    GameEvents::Fail.Subscribe(this, &UiManager::DeactivateJoystick);
}

void UiManager::OnDisable() {
    GameEvents::StartGame.Unsubscribe(this, &UiManager::ActivateJoystick);
    GameEvents::Win.Unsubscribe(this, &UiManager::DeactivateJoystick);
    GameEvents::FinishAnimation.Unsubscribe(this, &UiManager::DeactivateJoystick);
    GameEvents::Deactivate.Unsubscribe(this, &UiManager::DeactivateJoystick);
    GameEvents::Fail.Unsubscribe(this, &UiManager::DeactivateJoystick);
}

void UiManager::ActivateJoystick() {
    if (joystick) joystick->SetActive(true);
}

void UiManager::DeactivateJoystick() {
    if (joystick) joystick->SetActive(false);
}

} // namespace hf::game
