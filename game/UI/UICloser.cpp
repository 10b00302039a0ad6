/*
 * Relays presses, drags and releases to the joystick, and starts the game before the joystick sees
 * a press.
 */
#include "game/UI/UICloser.h"

#include "game/Managers/GameManager.h"
#include "game/Player/Joystick/VariableJoystick.h"

namespace hf::game {

void UICloser::OnPointerDown(const PointerEventData& event) {
    // Both instances are looked up at every event and tested separately, so a missing manager does
    // not keep the press from the joystick.
    if (const Ref<GameManager> manager = GameManager::Instance()) manager->StartGame();
    if (const Ref<VariableJoystick> joystick = VariableJoystick::Instance()) joystick->OnPointerDown(event);
}

void UICloser::OnDrag(const PointerEventData& event) {
    if (const Ref<VariableJoystick> joystick = VariableJoystick::Instance()) joystick->OnDrag(event);
}

void UICloser::OnPointerUp(const PointerEventData& event) {
    if (const Ref<VariableJoystick> joystick = VariableJoystick::Instance()) joystick->OnPointerUp(event);
}

} // namespace hf::game
