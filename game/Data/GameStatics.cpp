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
    ClearHub();
    ClearArrowHooks();
    GameManager::isWon = false;
    AdsController::adsEnable = true;
    AdsController::_currentData = AdsData{"", "", "", false};
    SwordController::GodMode = false;
    UIDisabler::disableBlood = false;
    GameValues::StartNewRun();
    GameValues::_playerData = PlayerData{};
    GameValues::_authoredLevels.reset();
    Analytics::ResetCurrentLevelData();
    GameTimeScale::Reset();
    SocialSdkInitialize::_isInitialize = false;
    DevOptions::Current()._level = 1;
}

void GameStatics::ClearHub() {
    GameEvents::StartLevel.Clear();
    GameEvents::StartGame.Clear();
    GameEvents::StartFlying.Clear();
    GameEvents::RefreshLevel.Clear();
    GameEvents::RestartSameLevel.Clear();
    GameEvents::RefreshWithInter.Clear();
    GameEvents::SameLevelWithInter.Clear();
    GameEvents::Win.Clear();
    GameEvents::FinishAnimation.Clear();
    GameEvents::FinishAfterPopUp.Clear();
    GameEvents::Fail.Clear();
    GameEvents::Deactivate.Clear();
    GameEvents::CheckRateUs.Clear();
    GameEvents::OpenRateUsScreen.Clear();
    GameEvents::IncreaseLevel.Clear();
    GameEvents::AnalyticsFix.Clear();
    GameEvents::AllEnemyDead.Clear();
    GameEvents::PickedUpKey.Clear();
    GameEvents::PulsingKeyAnimation.Clear();
    GameEvents::AddSoftCurrency.Clear();
    GameEvents::DecreaseSoftCurrency.Clear();
    GameEvents::LevelStartAnalytic.Clear();
    GameEvents::LevelFinishAnalytic.Clear();
    GameEvents::EquipWeapon.Clear();
    GameEvents::ShowInterstitial.Clear();
    GameEvents::ShowRewardedAd.Clear();
    GameEvents::RateUsOpen.Clear();
    GameEvents::RateUsClose.Clear();
    GameEvents::Rated.Clear();
    GameEvents::RateUsTrack.Clear();
    GameEvents::PopUpOpen.Clear();
    GameEvents::PopUsClosed.Clear();
    GameEvents::ShopOpened.Clear();
    GameEvents::RefreshShop.Clear();
    GameEvents::WeaponBooster.Clear();
}

void GameStatics::ClearArrowHooks() {
    Arrows::SetArrowsPositions.Clear();
    Arrows::SetFloatingKeyPosition.Clear();
    Arrows::SetFinishPosition.Clear();
}

} // namespace hf::game
