/*
 * Links three game events and the Next button to the level's payment and to the numbers on the
 * screen. Payment and display are separate paths that meet in _paid: AnalyticsFix fills it, Show
 * only reads it, so showing the screen again never pays again. The handlers are attached only
 * between OnEnable and OnDisable, so the component has to be enabled when AnalyticsFix is raised,
 * or nothing is paid.
 */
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
    // With nothing paid, the rows fall back to the live counters but the total does not: it reads
    // "+ 0".
    const Tallies shown = _paid.value_or(LevelTallies());
    SetNumber(killsTMP, shown.kills);
    SetNumber(killsRewardTMP, shown.killsReward);
    SetNumber(headshotsTMP, shown.headshots);
    SetNumber(headshotsRewardTMP, shown.headshotsReward);
    SetNumber(bossesTMP, shown.bosses);
    SetNumber(bossesRewardTMP, shown.bossesReward);
    if (totalRewardTMP) totalRewardTMP->text = "+ " + std::to_string(_paid ? Reward(*_paid) : 0);
}

WinScreen::Tallies WinScreen::LevelTallies() {
    // Fills Tallies by position. All six members are ints, so a swapped pair would still compile
    // and end up under the wrong label.
    return {GameValues::kills,  GameValues::softCurrency, GameValues::headshots, GameValues::headShotReward,
            GameValues::bosses, GameValues::bossesReward};
}

int WinScreen::Reward(const Tallies& tallies) {
    return PlayerData::ClampedSum(PlayerData::ClampedSum(tallies.killsReward, tallies.headshotsReward), tallies.bossesReward);
}

void WinScreen::IncreaseLevelAndAddCurrency() {
    if (_paid) return;
    // Stored before the events are raised, so a handler that leads back here finds the guard set
    // and cannot pay twice. The reward comes from this same copy, which keeps the paid sum and the
    // displayed total equal.
    _paid = LevelTallies();
    GameEvents::AddSoftCurrency.Raise(Reward(*_paid));
    GameEvents::IncreaseLevel.Raise();
}

void WinScreen::MoneyGlitchFix() { _paid.reset(); }

void WinScreen::OnNextClick() { GameEvents::RefreshWithInter.Raise(); }

} // namespace hf::game
