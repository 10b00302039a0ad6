/*
 * Decides when to ask for a rating, tracks the chosen stars and passes the answer on. Opening
 * shows the dialog and starts the delay before the decline button appears. Choosing a star enables
 * the rate button, and either answer is tracked, resets the dialog and returns to the screen the
 * controller holds as current. activeStars links these steps: it is the index of the last lit
 * star, or -1 for none.
 */
#include "game/UI/RateUsScreen.h"

#include <algorithm>

#include "game/GameEvents.h"
#include "game/Data/GameValues.h"
#include "game/Managers/UiManager.h"
#include "game/ScreensController.h"
#include "game/Settings/StorePageSettings.h"
#include "game/UI/StarButton.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace hf::game {
namespace {

const Color DisabledTint{0.5f, 0.5f, 0.5f, 1};
// Compared with the stored level, which counts from 0: the level label shows these as 7, 15 and
// 22.
constexpr int PeriodicLevels[] = {6, 14, 21};

// A missing screens controller counts as no win.
bool WinRecorded() {
    const ScreensController* screens = UiManager::Screens();
    return screens && screens->GetCurrentScreen() == ScreenType::Win;
}

} // namespace

void RateUsScreen::DescribeFields(Binder<RateUsScreen>& binder) {
    BaseScreen::DescribeFields(binder);
    binder.Field("starButtons", &RateUsScreen::starButtons)
        .Field("noThanksButton", &RateUsScreen::noThanksButton)
        .Field("rateButton", &RateUsScreen::rateButton)
        .Field("noThanksButtonObj", &RateUsScreen::noThanksButtonObj)
        .Field("rateButtonColor", &RateUsScreen::rateButtonColor)
        .Field("storePage", &RateUsScreen::storePage);
}

void RateUsScreen::Awake() {
    BaseScreen::Awake();
    if (!storePage) Log::Error("RateUsScreen '" + GetObject().Name() + "' has no storePage; rating opens nothing");
    // The rate button stays off until a star is chosen, so an untouched dialog cannot be
    // submitted.
    DisableRateButton();
}

void RateUsScreen::OnEnable() {
    if (rateButton) _subscriptions.Add(rateButton->onClick, this, &RateUsScreen::OnRateUsButton);
    if (noThanksButton) _subscriptions.Add(noThanksButton->onClick, this, &RateUsScreen::OnNoTyButton);
    _subscriptions.Add(GameEvents::CheckRateUs, this, &RateUsScreen::CheckCurrentLevelToShowRateUs);
    _subscriptions.Add(GameEvents::RateUsOpen, this, &RateUsScreen::RateUsButtonAppear);
}

void RateUsScreen::OnDisable() { _subscriptions.Clear(); }

void RateUsScreen::CheckCurrentLevelToShowRateUs() {
    if (GameValues::AlreadyRated()) {
        GameEvents::FinishAfterPopUp.Raise();
        return;
    }
    if (std::ranges::find(PeriodicLevels, GameValues::GetCurrentLevel()) != std::end(PeriodicLevels)) OpenRateUs(PeriodicReason);
}

void RateUsScreen::OpenRateUs(const std::string& rateReason) {
    Log::Info("OpenRateUs");
    GameValues::RateUsFinish(rateReason);
    UiManager::ShowScreen(ScreenType::RateUs);
    // Raised after the screen is shown; this class handles it too, and starts the no-thanks delay
    // from it.
    GameEvents::RateUsOpen.Raise();
}

void RateUsScreen::RateUsButtonAppear() { StartRoutine(Tarnel()); }

// Never stopped by an answer: a quick rating leaves the no-thanks object active behind the hidden dialog.
Routine RateUsScreen::Tarnel() {
    co_await WaitSeconds(NoThanksDelaySeconds);
    if (noThanksButtonObj) noThanksButtonObj->SetActive(true);
}

// Lights every star up to the chosen one. With five stars, choosing the third sets activeStars to
// 2, lights elements 0 to 2 and clears 3 and 4. A null pointer gives -1 and clears them all.
void RateUsScreen::SelectStar(StarButton* starButton) {
    // The null test keeps an empty list entry from matching a null argument.
    const auto found = std::find_if(starButtons.begin(), starButtons.end(),
                                    [starButton](const Ref<StarButton>& star) { return starButton && star == starButton; });
    activeStars = found == starButtons.end() ? -1 : static_cast<int>(found - starButtons.begin());
    for (int i = 0; i < static_cast<int>(starButtons.size()); ++i) {
        if (!starButtons[i]) continue;
        if (i <= activeStars) starButtons[i]->SelectStar();
        else starButtons[i]->UnselectStar();
    }
    // This also runs for a null star, so a caller that clears the stars must switch the rate
    // button off afterwards.
    if (rateButton) {
        rateButton->SetEnabled(true);
        if (Image* image = rateButton->GetComponent<Image>()) image->color = rateButtonColor;
    }
}

void RateUsScreen::OnRateUsButton() {
    // Read before ResetDialog, which sets activeStars back to -1. Index 2 counts as 3 stars.
    const int stars = activeStars + 1;
    // Ratings below StoreStars are tracked but do not open the store page.
    if (stars >= StoreStars && storePage) GetWorld().GetSystem<Platform>().GetUrlOpener().Open(storePage->url);
    GameEvents::RateUsTrack.Raise(GameValues::showReason, stars);
    ResetDialog();
    if (WinRecorded()) GameEvents::Win.Raise();
    if (!WinRecorded()) GameEvents::RateUsClose.Raise();
    GameEvents::RateUsClose.Raise();
    GameEvents::Rated.Raise();
    GoToScreen();
    GameValues::AlreadyRateUs();
}

void RateUsScreen::OnNoTyButton() {
    // A decline is tracked as 0 stars under the same reason as a rating.
    GameEvents::RateUsTrack.Raise(GameValues::showReason, 0);
    ResetDialog();
    if (WinRecorded()) UiManager::ShowScreen(ScreenType::Win);
    if (!WinRecorded()) GameEvents::RateUsClose.Raise();
    GameEvents::RateUsClose.Raise();
    GoToScreen();
}

void RateUsScreen::ResetDialog() {
    // Must come before DisableRateButton, because SelectStar switches the rate button on even when
    // it clears the stars.
    SelectStar(nullptr);
    DisableRateButton();
    if (noThanksButtonObj) noThanksButtonObj->SetActive(false);
}

void RateUsScreen::DisableRateButton() {
    if (!rateButton) return;
    rateButton->SetEnabled(false);
    // The tint goes on the image beside the button component; SelectStar puts the authored colour
    // back.
    if (Image* image = rateButton->GetComponent<Image>()) image->color = DisabledTint;
}

void RateUsScreen::GoToScreen() {
    // Without a screens controller there is no screen to return to, and nothing is switched.
    if (const ScreensController* screens = UiManager::Screens()) UiManager::ShowScreen(screens->GetCurrentScreen());
}

} // namespace hf::game
