#pragma once
// A clickable control. A click is a release over the button (or an object below it)
// of a press that began on it, while it is interactable. Its target image is tinted
// for the normal, pressed and disabled (not interactable) states. A switched-off
// Button takes no pointer events, so they go to a receiver further up the tree.
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Image.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {

class Button : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void DescribeFields(Binder<Button>& binder);
    Event<> onClick;

    Ref<Image> targetGraphic;  // defaults to the Image on the button's object
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return _pressed; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

private:
    bool IsOverSelf(const PointerEventData& event) const;
    void ApplyTint();

    bool _interactable = true;
    bool _pressed = false;
};

} // namespace hf
