/*
 * Turns pointer presses and releases into clicks and keeps the target image's tint in step. Each
 * change of state ends in ApplyTint, which works the colour out afresh from the two flags.
 */
#include "engine/ui/Button.h"

#include "engine/assets/ComponentRegistry.h"

namespace hf {

void Button::DescribeFields(Binder<Button>& binder) {
    binder.Field("targetGraphic", &Button::targetGraphic)
        .Field("normalColor", &Button::normalColor)
        .Field("pressedColor", &Button::pressedColor)
        .Field("disabledColor", &Button::disabledColor)
        .Custom("interactable", &Button::Interactable, [](Button& button, const FieldValue& value) { button.SetInteractable(value.AsBool()); });
}

void Button::Awake() {
    // A target set beforehand is kept.
    if (!targetGraphic) targetGraphic = GetComponent<Image>();
}

void Button::OnEnable() { ApplyTint(); }

void Button::OnDisable() {
    // Forgets a press in progress, so a release after switching back on is no click.
    _pressed = false;
    ApplyTint();
}

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) _pressed = false;
    ApplyTint();
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!_interactable) return;
    _pressed = true;
    ApplyTint();
}

void Button::OnPointerUp(const PointerEventData& event) {
    // Decided before _pressed is cleared below.
    const bool click = _pressed && _interactable && IsOverSelf(event);
    _pressed = false;
    ApplyTint();
    // Raised last, so handlers find the button already released and tinted.
    if (click) onClick.Raise();
}

bool Button::IsOverSelf(const PointerEventData& event) const {
    const Object* hit = event.hitObject.Get();
    return hit && (hit == &GetObject() || hit->IsChildOf(GetObject()));
}

void Button::ApplyTint() {
    Image* image = targetGraphic.Get();
    if (!image) return;
    // Disabled wins over pressed.
    if (!_interactable) image->SetTint(disabledColor);
    else image->SetTint(_pressed ? pressedColor : normalColor);
}

} // namespace hf
