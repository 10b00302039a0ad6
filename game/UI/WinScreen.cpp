#include "game/UI/WinScreen.h"

#include "game/GameEvents.h"
#include "game/GameValues.h"

namespace hf::game {
namespace {

void SetNumber(const Ref<Label>& label, int value) {
    if (label) label->text = std::to_string(value);
}

} // namespace

void WinScreen::DescribeFields(Binder<WinScreen>& binder) {
    BaseScreen::DescribeFields(binder);
    binder.Field("killsTMP", &WinScreen::killsTMP)
        .Field("killsRewardTMP", &WinScreen::killsRewardTMP)
        .Field("headshotsTMP", &WinScreen::headshotsTMP)
        .Field("headshotsRewardTMP", &WinScreen::headshotsRewardTMP)
        .Field("bossesTMP", &WinScreen::bossesTMP)
        .Field("bossesRewardTMP", &WinScreen::bossesRewardTMP)
        .Field("totalRewardTMP", &WinScreen::totalRewardTMP)
        .Field("nextButton", &WinScreen::nextButton);
}

void WinScreen::OnEnable() {
    GameEvents::RefreshLevel.Subscribe(this, &WinScreen::MoneyGlitchFix);
    GameEvents::RestartSameLevel.Subscribe(this, &WinScreen::MoneyGlitchFix);
    GameEvents::AnalyticsFix.Subscribe(this, &WinScreen::IncreaseLevelAndAddCurrency);
    if (nextButton) nextButton->onClick.Subscribe(this, &WinScreen::OnNextClick);
}

void WinScreen::OnDisable() {
    GameEvents::RefreshLevel.Unsubscribe(this, &WinScreen::MoneyGlitchFix);
    GameEvents::RestartSameLevel.Unsubscribe(this, &WinScreen::MoneyGlitchFix);
    GameEvents::AnalyticsFix.Unsubscribe(this, &WinScreen::IncreaseLevelAndAddCurrency);
    if (nextButton) nextButton->onClick.Unsubscribe(this, &WinScreen::OnNextClick);
}

void WinScreen::Show() {
    BaseScreen::Show();
    SetNumber(killsTMP, GameValues::kills);
    SetNumber(killsRewardTMP, GameValues::softCurrency);
    SetNumber(headshotsTMP, GameValues::headshots);
    SetNumber(headshotsRewardTMP, GameValues::headShotReward);
    SetNumber(bossesTMP, GameValues::bosses);
    SetNumber(bossesRewardTMP, GameValues::bossesReward);
    if (totalRewardTMP) totalRewardTMP->text = "+ " + std::to_string(reward);
}

void WinScreen::IncreaseLevelAndAddCurrency() {
    if (!alreadyAddedCurrency) {
        reward = GameValues::softCurrency + GameValues::headShotReward + GameValues::bossesReward;
        GameEvents::AddSoftCurrency.Raise(reward);
        GameEvents::IncreaseLevel.Raise();
    }
    alreadyAddedCurrency = true;
}

void WinScreen::MoneyGlitchFix() { alreadyAddedCurrency = false; }

void WinScreen::OnNextClick() { GameEvents::RefreshWithInter.Raise(); }

} // namespace hf::game
