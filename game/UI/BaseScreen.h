#pragma once
// Base of every screen. A screen is shown and hidden only by switching its root
// canvas, so its object and components keep running (and keep their hub
// subscriptions) while it is hidden. Its type comes from the screen list, not its class.
#include "game/UI/ScreenType.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"

namespace hf::game {

class BaseScreen : public Component {
public:
    void Init(game::ScreenType screenType) { _screenType = screenType; }
    void Activate();
    void Deactivate();

    game::ScreenType ScreenType() const { return _screenType; }
    bool IsActive() const { return _isActive; }

    void Awake() override;

    // The base's content fields, for the registration of every derived screen too.
    template <class T>
    static void DescribeFields(Binder<T>& binder);

protected:
    // An override runs the base first, so the canvas is on before its own work.
    virtual void Show();
    virtual void Hide();

    Ref<Canvas> root;

private:
    game::ScreenType _screenType = game::ScreenType::Undefined;
    bool _isActive = false;
};

template <class T>
void BaseScreen::DescribeFields(Binder<T>& binder) {
    binder.template Field<Ref<Canvas>>("root", &T::root);
}

} // namespace hf::game
