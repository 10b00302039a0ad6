#pragma once
// The dialog that asks for a store rating: after the 6th, 14th and 21st level (stored
// level after the advance) while the player has not rated, and from the settings
// panel. One to five stars and rate (four or five open the store page), or no thanks,
// shown 2 s after the dialog opens. Either answer returns to the screen recorded
// under the dialog (the rate-us dialog is never recorded itself).
#include <memory>
#include <string>
#include <vector>

#include "game/UI/BaseScreen.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Button.h"

namespace hf::game {

class StarButton;
class StorePageSettings;

class RateUsScreen : public BaseScreen {
public:
    static constexpr float NoThanksDelaySeconds = 2.0f;
    static constexpr const char* PeriodicReason = "finish_periodic_level_";
    static constexpr int StoreStars = 4;  // from this many stars on the store page opens

    std::vector<Ref<StarButton>> starButtons;  // position 0 is the one-star choice
    Ref<Button> noThanksButton;
    Ref<Button> rateButton;  // off and grey until a star is chosen
    Ref<Object> noThanksButtonObj;
    Color rateButtonColor;
    std::shared_ptr<StorePageSettings> storePage;  // the store address

    // Chooses a star (null: none): stars up to it tinted, the rest white, rate enabled.
    void SelectStar(StarButton* starButton);
    void OpenRateUs(const std::string& rateReason);
    int ActiveStars() const { return activeStars; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(Binder<RateUsScreen>& binder);

private:
    void CheckCurrentLevelToShowRateUs();
    void RateUsButtonAppear();
    Routine Tarnel();
    void OnRateUsButton();
    void OnNoTyButton();
    void ResetDialog();
    void DisableRateButton();
    void GoToScreen();

    int activeStars = 0;
    Subscriptions _subscriptions;
};

} // namespace hf::game
