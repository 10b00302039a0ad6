#pragma once
// The level-complete screen. Its labels show the level's tallies every time it is
// shown. When the door accepts the player (AnalyticsFix, while the screen is still
// hidden) it pays the level's reward and advances the stored level, once per level:
// the guard is cleared by the next refresh or restart. Next asks to continue.
#include "game/UI/BaseScreen.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace hf::game {

class WinScreen : public BaseScreen {
public:
    Ref<Label> killsTMP;
    Ref<Label> killsRewardTMP;
    Ref<Label> headshotsTMP;
    Ref<Label> headshotsRewardTMP;
    Ref<Label> bossesTMP;
    Ref<Label> bossesRewardTMP;
    Ref<Label> totalRewardTMP;
    Ref<Button> nextButton;

    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(Binder<WinScreen>& binder);

protected:
    void Show() override;

private:
    void IncreaseLevelAndAddCurrency();
    void MoneyGlitchFix();
    void OnNextClick();

    bool alreadyAddedCurrency = false;
    int reward = 0;
    Subscriptions _subscriptions;
};

} // namespace hf::game
