/*
 * Turns a click on try again into the RefreshWithInter event, listening only from enable to
 * disable.
 */
#include "game/UI/FailScreen.h"

#include "game/GameEvents.h"

namespace hf::game {

void FailScreen::DescribeFields(Binder<FailScreen>& binder) {
    // Binds the base screen's fields as well, so content can set both.
    BaseScreen::DescribeFields(binder);
    binder.Field("tryAgainButton", &FailScreen::tryAgainButton);
}

void FailScreen::OnEnable() {
    if (tryAgainButton) _subscriptions.Add(tryAgainButton->onClick, this, &FailScreen::OnTryAgainClick);
}

void FailScreen::OnDisable() { _subscriptions.Clear(); }

void FailScreen::OnTryAgainClick() { GameEvents::RefreshWithInter.Raise(); }

} // namespace hf::game
