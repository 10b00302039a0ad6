/*
 * Turns presses and releases into sword flight and background placement, and leaves the stick's
 * own input to JoystickBase. Each pointer handler does its work first and calls the base last, so
 * the base sees the background already in place. The mode decides whether the background stays
 * put, and the level events end a press through the same path as a real release.
 */
#include "game/Player/Joystick/VariableJoystick.h"

#include "game/GameEvents.h"
#include "game/Player/SwordController.h"
#include "game/UI/ShopScreen.h"

namespace hf::game {

void VariableJoystick::DescribeFields(Binder<VariableJoystick>& binder) {
    // These names stand in the order of the JoystickType enumerators and must change together with
    // them.
    static const char* const typeNames[] = {"Fixed", "Floating", "Dynamic"};
    JoystickBase::DescribeFields(binder);
    binder.Field("moveThreshold", &VariableJoystick::moveThreshold)
        .Enum("joystickType", &VariableJoystick::joystickType, typeNames);
}

void VariableJoystick::Awake() { _instance = this; }

void VariableJoystick::OnEnable() {
    _subscriptions.Add(GameEvents::Win, this, &VariableJoystick::ResetJoystick);
    _subscriptions.Add(GameEvents::Fail, this, &VariableJoystick::ResetJoystick);
    _subscriptions.Add(GameEvents::Deactivate, this, &VariableJoystick::ResetJoystick);
}

void VariableJoystick::OnDisable() { _subscriptions.Clear(); }

void VariableJoystick::Start() {
    JoystickBase::Start();
    // As the base does for its range and dead zone: a negative authored threshold would
    // drag a Dynamic background along under every touch.
    SetMoveThreshold(moveThreshold);
    // The authored position has to be saved before SetMode, which writes fixedPosition back to the
    // background in Fixed mode and would otherwise move it to zero.
    if (background) fixedPosition = background->anchoredPosition;
    SetMode(joystickType);
}

void VariableJoystick::SetMode(JoystickType type) {
    joystickType = type;
    if (type == JoystickType::Fixed && background) background->anchoredPosition = fixedPosition;
    // In the other two modes the background stays hidden until a press shows it.
    ShowBackground(type == JoystickType::Fixed);
}

void VariableJoystick::OnPointerDown(const PointerEventData& event) {
    if (const Ref<ShopScreen> shop = ShopScreen::Instance()) shop->CloseShop();
    if (joystickType != JoystickType::Fixed && background) {
        background->anchoredPosition = ScreenPointToAnchoredPosition(event.position);
        ShowBackground(true);
    }
    if (Ref<SwordController> sword = SwordController::Instance()) sword->StartFlying();
    JoystickBase::OnPointerDown(event);
}

void VariableJoystick::OnPointerUp(const PointerEventData& event) {
    if (joystickType != JoystickType::Fixed) ShowBackground(false);
    if (Ref<SwordController> sword = SwordController::Instance()) sword->StopFlying();
    JoystickBase::OnPointerUp(event);
}

void VariableJoystick::HandleInput(float magnitude, const Vec2& normalised, const Vec2& radius, const UiCamera* camera) {
    // Only the part beyond the threshold moves the background: with a threshold of 1, a magnitude
    // of 1.5 and a radius of 100, it shifts by 0.5 * 100 = 50 units towards the finger.
    if (joystickType == JoystickType::Dynamic && magnitude > moveThreshold && background)
        background->anchoredPosition += normalised * (magnitude - moveThreshold) * radius;
    JoystickBase::HandleInput(magnitude, normalised, radius, camera);
}

void VariableJoystick::ResetJoystick() {
    if (background) background->pivot = Vec2(0.5f);
    if (handle) {
        handle->anchorMin = Vec2(0.5f);
        handle->anchorMax = Vec2(0.5f);
        handle->pivot = Vec2(0.5f);
        handle->anchoredPosition = Vec2(0);
    }
    // An empty event stands in for the release, so the sword lands and the base ends its press
    // without a real pointer.
    OnPointerUp(PointerEventData{});
}

void VariableJoystick::ShowBackground(bool shown) {
    if (background) background->GetObject().SetActive(shown);
}

} // namespace hf::game
