/*
 * Runs the booster offer from preparation to answer. The pick-up stores the weapon and its
 * picture, opening the offer attaches the reward handler, and an answer shows the win screen,
 * raises the finish event and then the closing event. That closing event comes back to this screen
 * and detaches the reward handler.
 */
#include "game/UI/PopUpScreen.h"

#include "game/GameEvents.h"
#include "game/Data/GameValues.h"
#include "game/Managers/AdsController.h"
#include "game/Managers/UiManager.h"
#include "game/UI/ShopScreen.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Sprite.h"

namespace hf::game {

void PopUpScreen::DescribeFields(Binder<PopUpScreen>& binder) {
    BaseScreen::DescribeFields(binder);
    binder.Field("takeItButton", &PopUpScreen::takeItButton)
        .Field("loseItButton", &PopUpScreen::loseItButton)
        .Field("weaponSprite", &PopUpScreen::weaponSprite)
        .Field("weaponSprites", &PopUpScreen::weaponSprites);
}

void PopUpScreen::OnEnable() {
    if (takeItButton) _subscriptions.Add(takeItButton->onClick, this, &PopUpScreen::OnTakeItButton);
    if (loseItButton) _subscriptions.Add(loseItButton->onClick, this, &PopUpScreen::OnLoseItButton);
    _subscriptions.Add(GameEvents::WeaponBooster, this, &PopUpScreen::PreparePopUp);
    _subscriptions.Add(GameEvents::PopUpOpen, this, &PopUpScreen::Subscribe);
    _subscriptions.Add(GameEvents::PopUsClosed, this, &PopUpScreen::Unsubscribe);
}

void PopUpScreen::OnDisable() { _subscriptions.Clear(); }

// Covers a screen destroyed while its offer is still open.
void PopUpScreen::OnDestroy() { Unsubscribe(); }

// A booster weapon outside the five offer pictures is not offered: there is nothing to show.
void PopUpScreen::PreparePopUp(int weaponId) {
    if (!GameValues::CheckIsWeaponBought(weaponId + 1)) {
        GameValues::SetCurrentWeapon(weaponId);
        return;
    }
    // Weapon indices start at 1 and pictures at 0: with 5 pictures, weapon 3 uses element 2, while
    // 0 or 6 would read outside the list.
    if (weaponId < 1 || weaponId > static_cast<int>(weaponSprites.size())) {
        Log::Error("PopUpScreen: no offer picture for weapon " + std::to_string(weaponId) + " (" +
                   std::to_string(weaponSprites.size()) + " pictures); no offer");
        return;
    }
    GameValues::SetWeaponFromBooster(weaponId);
    weaponToUnlock = weaponId;
    if (weaponSprite) {
        weaponSprite->sprite = weaponSprites[weaponId - 1];
        weaponSprite->SetNativeSize();
    }
    // Raised last, so a weapon turned away by the checks above does not set it.
    GameValues::gotWeaponFromBooster = true;
}

void PopUpScreen::Subscribe() {
    // A second opening event adds no second handler, so one video does not grant the weapon twice.
    if (_holdsReward) return;
    if (const Ref<ShopScreen> shop = ShopScreen::Instance()) shop->UnsubscribeAllButtons(nullptr);
    AdNetwork& ads = GetWorld().GetSystem<Platform>().GetAdNetwork();
    _rewardSubscriptions.Add(ads.rewarded.receivedReward, this, &PopUpScreen::GetWeaponFromReward);
    _holdsReward = true;
}

void PopUpScreen::Unsubscribe() {
    // The reward handler has a list of its own, so closing the offer drops it and keeps the button
    // and event handlers for the next one.
    _rewardSubscriptions.Clear();
    _holdsReward = false;
}

void PopUpScreen::OnTakeItButton() {
    GameEvents::ShowRewardedAd.Raise(Placement);
    // With advertisements off no reward is awaited, so the grant runs at once with empty ad data;
    // with them on it waits for the network's reward event.
    if (!AdsController::adsEnable) GetWeaponFromReward({}, {}, {});
}

void PopUpScreen::GetWeaponFromReward(const std::string& adUnitId, const AdReward& reward, const AdInfo&) {
    // The weapon comes from weaponToUnlock, set at the pick-up, not from the reward the network
    // reports. A missing shop is logged, and the screen still closes so that play can go on.
    if (const Ref<ShopScreen> shop = ShopScreen::Instance()) shop->GetWeaponFromPopUp(weaponToUnlock, adUnitId, reward);
    else Log::Error("PopUpScreen: no shop to grant weapon " + std::to_string(weaponToUnlock));
    if (AdsController::adsEnable) {
        Log::Info("GetWeaponFromReward");
        GameValues::finished = true;
    }
    UiManager::ShowScreen(ScreenType::Win);
    GameEvents::FinishAfterPopUp.Raise();
    GameEvents::PopUsClosed.Raise();
}

// Declining leaves the shop untouched but raises the same two events in the same order as a grant,
// so the listeners need not tell the answers apart.
void PopUpScreen::OnLoseItButton() {
    UiManager::ShowScreen(ScreenType::Win);
    GameValues::finished = true;
    GameEvents::FinishAfterPopUp.Raise();
    GameEvents::PopUsClosed.Raise();
}


} // namespace hf::game
