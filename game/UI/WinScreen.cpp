#include "game/UI/WinScreen.h"

#include "game/GameEvents.h"
#include "game/Data/GameValues.h"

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
    _subscriptions.Add(GameEvents::RefreshLevel, this, &WinScreen::MoneyGlitchFix);
    _subscriptions.Add(GameEvents::RestartSameLevel, this, &WinScreen::MoneyGlitchFix);
    _subscriptions.Add(GameEvents::AnalyticsFix, this, &WinScreen::IncreaseLevelAndAddCurrency);
    if (nextButton) _subscriptions.Add(nextButton->onClick, this, &WinScreen::OnNextClick);
}

void WinScreen::OnDisable() { _subscriptions.Clear(); }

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
        reward = PlayerData::ClampedSum(PlayerData::ClampedSum(GameValues::softCurrency, GameValues::headShotReward),
                                        GameValues::bossesReward);
        GameEvents::AddSoftCurrency.Raise(reward);
        GameEvents::IncreaseLevel.Raise();
    }
    alreadyAddedCurrency = true;
}

void WinScreen::MoneyGlitchFix() { alreadyAddedCurrency = false; }

void WinScreen::OnNextClick() { GameEvents::RefreshWithInter.Raise(); }

} // namespace hf::game
