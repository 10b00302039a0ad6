/*
 * The base class does the input work; both pointer handlers adjust the background first, and
 * without a background they pass the event straight on.
 */
#include "game/Player/MyJoystick.h"

namespace hf::game {

void MyJoystick::Awake() { JoystickBase::Start(); }

void MyJoystick::OnPointerDown(const PointerEventData& event) {
    if (background) {
        background->anchoredPosition = ScreenPointToAnchoredPosition(event.position);
        background->GetObject().SetActive(true);
    }
    JoystickBase::OnPointerDown(event);
}

void MyJoystick::OnPointerUp(const PointerEventData& event) {
    if (background) background->GetObject().SetActive(false);
    JoystickBase::OnPointerUp(event);
}

} // namespace hf::game
