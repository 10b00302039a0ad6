/*
 * Switches the joystick by game events and gives static access to the screens. StartGame turns the
 * joystick on; Win, FinishAnimation, Deactivate and Fail each turn it off.
 */
#include "game/Managers/UiManager.h"

#include "game/GameEvents.h"
#include "game/ScreensController.h"
#include "engine/core/Log.h"

namespace hf::game {

void UiManager::DescribeFields(Binder<UiManager>& binder) {
    binder.Field("screensController", &UiManager::screensController).Field("joystick", &UiManager::joystick);
}

game::ScreensController* UiManager::Screens() { return _instance ? _instance->ScreensController() : nullptr; }

void UiManager::ShowScreen(ScreenType type) {
    if (game::ScreensController* screens = Screens()) screens->ActivateCertainScreen(type);
}

void UiManager::Awake() {
    // Set before Init, so code that runs while the screens are built can already reach this
    // manager through Instance.
    _instance = this;
    // A missing joystick only warns, because both switching methods test for it; a missing
    // controller ends Awake before Init is called on it.
    if (!joystick) Log::Warning("UiManager '" + GetObject().Name() + "' has no joystick object to switch");
    if (!screensController) {
        Log::Error("UiManager '" + GetObject().Name() + "' has no screens controller; no screen is built");
        return;
    }
    screensController->Init();
}

void UiManager::OnEnable() {
    _subscriptions.Add(GameEvents::StartGame, this, &UiManager::ActivateJoystick);
    _subscriptions.Add(GameEvents::Win, this, &UiManager::DeactivateJoystick);
    _subscriptions.Add(GameEvents::FinishAnimation, this, &UiManager::DeactivateJoystick);
    _subscriptions.Add(GameEvents::Deactivate, this, &UiManager::DeactivateJoystick);
    _subscriptions.Add(GameEvents::Fail, this, &UiManager::DeactivateJoystick);
}

void UiManager::OnDisable() { _subscriptions.Clear(); }

void UiManager::ActivateJoystick() {
    if (joystick) joystick->SetActive(true);
}

void UiManager::DeactivateJoystick() {
    if (joystick) joystick->SetActive(false);
}

} // namespace hf::game
