/*
 * Switches five interface parts together through one helper and keeps the static blood flag
 * opposite to their visibility.
 */
#include "game/UI/UIDisabler.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace hf::game {

void UIDisabler::DescribeFields(Binder<UIDisabler>& binder) {
    binder.Field("uiCanvas", &UIDisabler::uiCanvas)
        .Field("shopCanvas", &UIDisabler::shopCanvas)
        .Field("uiCamera", &UIDisabler::uiCamera)
        .Field("joystickBG", &UIDisabler::joystickBG)
        .Field("joystick", &UIDisabler::joystick);
}

// If several of these wake, Instance returns the last one.
void UIDisabler::Awake() { _instance = this; }

void UIDisabler::DisableUI() {
    SetShown(false);
    // The flag is static, so it can be read without an instance and keeps its value until EnableUI
    // runs.
    disableBlood = true;
}

void UIDisabler::EnableUI() {
    SetShown(true);
    disableBlood = false;
}

// Order: interface canvas, shop canvas, camera, joystick image, joystick background.
void UIDisabler::SetShown(bool shown) {
    // Each part is tested on its own, so an unset reference skips that part and the rest still
    // switch.
    if (uiCanvas) uiCanvas->SetEnabled(shown);
    if (shopCanvas) shopCanvas->SetEnabled(shown);
    if (uiCamera) uiCamera->SetEnabled(shown);
    if (joystick) joystick->SetEnabled(shown);
    if (joystickBG) joystickBG->SetEnabled(shown);
}

} // namespace hf::game
