#pragma once
// The game's joystick: a press makes the sword take off and closes the shop, a
// release makes it land. Modes: Fixed keeps the background where it was authored;
// Floating shows it under the finger from press to release; Dynamic also drags it
// along while the input passes moveThreshold background radii. Win, Fail and
// Deactivate reset it, which lands the sword even with the finger still down.
#include "engine/ui/JoystickBase.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Subscriptions.h"

namespace hf::game {

enum class JoystickType { Fixed, Floating, Dynamic };

class VariableJoystick : public JoystickBase {
public:
    static void DescribeFields(Binder<VariableJoystick>& binder);
    static Ref<VariableJoystick> Instance() { return _instance; }

    float moveThreshold = 1;
    JoystickType joystickType = JoystickType::Fixed;

    float MoveThreshold() const { return moveThreshold; }
    void SetMoveThreshold(float threshold) { moveThreshold = std::abs(threshold); }

    void SetMode(JoystickType type);
    void ResetJoystick();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

protected:
    void HandleInput(float magnitude, const Vec2& normalised, const Vec2& radius, const UiCamera* camera) override;

private:
    void ShowBackground(bool shown);

    static inline Ref<VariableJoystick> _instance;

    Vec2 fixedPosition{0};
    Subscriptions _subscriptions;
};

} // namespace hf::game
