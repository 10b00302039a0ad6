/*
 * Puts process-wide state back by assigning it directly, first dropping event subscribers and
 * arrow hooks, then resetting flags, records and tallies class by class. No World is needed, since
 * each value is reached through a static.
 */
#include "game/Data/GameStatics.h"

#include "game/GameEvents.h"
#include "game/Data/GameValues.h"
#include "game/Managers/AdsController.h"
#include "game/Managers/GameManager.h"
#include "game/Player/SwordController.h"
#include "game/UI/Arrows.h"
#include "game/UI/UIDisabler.h"
#include "game/Utility/Analytics.h"
#include "game/Utility/DevOptions.h"
#include "game/Utility/GameTimeScale.h"
#include "game/Utility/SocialSdkInitialize.h"

namespace hf::game {

void GameStatics::Reset() {
    GameEvents::ClearAll();
    ClearArrowHooks();
    GameManager::isWon = false;
    AdsController::adsEnable = true;
    AdsController::_currentData = AdsData{"", "", "", false};
    SwordController::GodMode = false;
    UIDisabler::disableBlood = false;
    // StartNewRun leaves the saved record and the authored list alone, so both follow separately.
    // The store back-end stays until GameValues::OnDestroy releases it.
    GameValues::StartNewRun();
    GameValues::_playerData = PlayerData{};
    GameValues::_authoredLevels.reset();
    Analytics::ResetCurrentLevelData();
    GameTimeScale::Reset();
    SocialSdkInitialize::_isInitialize = false;
    DevOptions::Current()._level = 1;
}

void GameStatics::ClearArrowHooks() {
    Arrows::SetArrowsPositions.Clear();
    Arrows::SetFloatingKeyPosition.Clear();
    Arrows::SetFinishPosition.Clear();
}

} // namespace hf::game
