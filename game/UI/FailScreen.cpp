#include "UI/FailScreen.h"

#include "GameEvents.h"

namespace hf::game {

HF_COMPONENT(FailScreen) { FailScreen::DescribeFields(binder); }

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
