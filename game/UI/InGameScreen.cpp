/*
 * Follows the level's outcome events while enabled, moving to the win or fail screen. A failure
 * goes through a timed routine, and both a failure and quitting build their report from the level
 * data that Analytics holds.
 */
#include "game/UI/InGameScreen.h"

#include "game/GameEvents.h"
#include "game/Managers/UiManager.h"
#include "game/Utility/Analytics.h"
#include "engine/core/Log.h"

namespace hf::game {
void InGameScreen::DescribeFields(Binder<InGameScreen>& binder) { BaseScreen::DescribeFields(binder); }

void InGameScreen::OnEnable() {
    _subscriptions.Add(GameEvents::Win, this, &InGameScreen::Win);
    _subscriptions.Add(GameEvents::FinishAfterPopUp, this, &InGameScreen::Win);
    _subscriptions.Add(GameEvents::Fail, this, &InGameScreen::Fail);
}

void InGameScreen::OnDisable() { _subscriptions.Clear(); }

void InGameScreen::Win() { UiManager::ShowScreen(ScreenType::Win); }

void InGameScreen::Fail() { StartRoutine(FailDelay()); }

// Both the screen change and the loss report wait for the delay, so the start record is read after
// it, not at the moment of failure.
Routine InGameScreen::FailDelay() {
    co_await WaitSeconds(FailDelaySeconds);
    UiManager::ShowScreen(ScreenType::Fail);
    ReportLevelFinish(LevelData::LevelResult::Lose, false);
}

void InGameScreen::OnApplicationQuit() { ReportLevelFinish(LevelData::LevelResult::Leave, true); }

void InGameScreen::ReportLevelFinish(LevelData::LevelResult result, bool keepProgress) {
    const std::optional<LevelData>& start = Analytics::CurrentLevelData();
    if (!start) {
        Log::Warning("InGameScreen: no level has been reported started yet; its end is not reported");
        return;
    }
    // A loss is reported with progress 0, while quitting keeps the progress stored in the start
    // record.
    GameEvents::LevelFinishAnalytic.Raise(LevelData(start->Index(), start->LevelCount(), start->_LevelType(),
                                                    keepProgress ? start->CurrentProgress() : 0, result));
}

} // namespace hf::game
