#pragma once
// The level-failed screen; try again asks to replay the level.
#include "game/UI/BaseScreen.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Button.h"

namespace hf::game {

class FailScreen : public BaseScreen {
public:
    Ref<Button> tryAgainButton;

    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(Binder<FailScreen>& binder);

private:
    void OnTryAgainClick();
    Subscriptions _subscriptions;
};

} // namespace hf::game
