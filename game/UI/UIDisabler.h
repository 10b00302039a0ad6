#pragma once
// Developer switch for the interface: hides or shows the interface canvases, the
// interface camera and the joystick images, and turns blood effects off or on.
// Nothing is counted: one EnableUI undoes any number of DisableUI.
#include "engine/core/Component.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {
class Camera;
class Canvas;
class Image;
}

namespace hf::game {

class UIDisabler : public Component {
public:
    static void DescribeFields(Binder<UIDisabler>& binder);
    static Ref<UIDisabler> Instance() { return _instance; }
    static inline bool disableBlood = false;  // no blood effect for the player or the enemies

    Ref<Canvas> uiCanvas;
    Ref<Canvas> shopCanvas;
    Ref<Camera> uiCamera;
    Ref<Image> joystickBG;
    Ref<Image> joystick;

    void DisableUI();
    void EnableUI();

    void Awake() override;

private:
    void SetShown(bool shown);

    static inline Ref<UIDisabler> _instance;
};

} // namespace hf::game
