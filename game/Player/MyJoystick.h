#pragma once
// A self-contained floating joystick: set up at creation, its background jumps under
// each press and hides at the release. No modes, no threshold, no link to the sword.
#include "engine/ui/JoystickBase.h"

namespace hf::game {

class MyJoystick : public JoystickBase {
public:
    // The base's set-up, here at creation rather than at start.
    void Awake() override;
    void Start() override {}
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
};

} // namespace hf::game
