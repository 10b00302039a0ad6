/*
 * Empties the event hub by clearing its events one at a time.
 */
#include "game/GameEvents.h"

namespace hf::game {

// Every event of the hub, in declaration order: a new event is added here too.
void GameEvents::ClearAll() {
    // The events are static, so they outlive levels and components and keep their handlers until
    // these are removed. An event left out of this list would go on calling handlers from before
    // the fresh start, possibly on objects that no longer exist.
    StartLevel.Clear();
    StartGame.Clear();
    StartFlying.Clear();
    RefreshLevel.Clear();
    RestartSameLevel.Clear();
    RefreshWithInter.Clear();
    SameLevelWithInter.Clear();
    Win.Clear();
    FinishAnimation.Clear();
    FinishAfterPopUp.Clear();
    Fail.Clear();
    Deactivate.Clear();
    CheckRateUs.Clear();
    OpenRateUsScreen.Clear();
    IncreaseLevel.Clear();
    AnalyticsFix.Clear();
    AllEnemyDead.Clear();
    PickedUpKey.Clear();
    PulsingKeyAnimation.Clear();
    AddSoftCurrency.Clear();
    DecreaseSoftCurrency.Clear();
    LevelStartAnalytic.Clear();
    LevelFinishAnalytic.Clear();
    EquipWeapon.Clear();
    ShowInterstitial.Clear();
    ShowRewardedAd.Clear();
    RateUsOpen.Clear();
    RateUsClose.Clear();
    Rated.Clear();
    RateUsTrack.Clear();
    PopUpOpen.Clear();
    PopUsClosed.Clear();
    ShopOpened.Clear();
    RefreshShop.Clear();
    WeaponBooster.Clear();
}

} // namespace hf::game
