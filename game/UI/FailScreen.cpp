#include "game/UI/FailScreen.h"

#include "game/GameEvents.h"

namespace hf::game {

void FailScreen::DescribeFields(Binder<FailScreen>& binder) {
    BaseScreen::DescribeFields(binder);
    binder.Field("tryAgainButton", &FailScreen::tryAgainButton);
}

void FailScreen::OnEnable() {
    if (tryAgainButton) tryAgainButton->onClick.Subscribe(this, &FailScreen::OnTryAgainClick);
}

void FailScreen::OnDisable() {
    if (tryAgainButton) tryAgainButton->onClick.Unsubscribe(this, &FailScreen::OnTryAgainClick);
}

void FailScreen::OnTryAgainClick() { GameEvents::RefreshWithInter.Raise(); }

} // namespace hf::game
