#pragma once
// The interface's root: owns the screens controller (the way the rest of the game
// reaches the screens) and switches the on-screen joystick on while play runs.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"
#include "game/UI/ScreenType.h"

namespace hf::game {

class ScreensController;

class UiManager : public Component {
public:
    // The one UiManager, set at its creation.
    static Ref<UiManager> Instance() { return _instance; }

    game::ScreensController* ScreensController() const { return screensController.Get(); }
    // The instance's screens controller; null before the interface is built.
    static game::ScreensController* Screens();
    // Shows a screen through the instance's controller; nothing without one.
    static void ShowScreen(ScreenType type);

    // Creation: becomes the Instance, then builds the screens.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(Binder<UiManager>& binder);

private:
    void ActivateJoystick();
    void DeactivateJoystick();

    static inline Ref<UiManager> _instance;

    Ref<game::ScreensController> screensController;
    Ref<Object> joystick;
    Subscriptions _subscriptions;
};

} // namespace hf::game
