/*
 * Takes one shop card from locked to owned to chosen. Two paths make it owned: BuyWeapon pays from
 * the wallet, and GetWeaponFromReward is reached from a rewarded video, from a click while ads are
 * off, or from the booster offer. Both record the id, set IsBought, choose the card through
 * OnSelectWeaponItem and save last. The shop screen holds the choice and calls back into Equip,
 * UnEquip and UnselectWeaponItem. The reward callbacks are kept apart from the game events and
 * attached for a video request.
 */
#include "game/UI/WeaponItem.h"

#include "game/Configs/Weapons/WeaponDataConfig.h"
#include "game/GameEvents.h"
#include "game/Data/GameValues.h"
#include "game/Managers/AdsController.h"
#include "game/UI/ShopScreen.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Sprite.h"

namespace hf::game {

void WeaponItem::DescribeFields(Binder<WeaponItem>& binder) {
    binder.Field("IsBought", &WeaponItem::IsBought)
        .Field("IsActive", &WeaponItem::IsActive)
        .Field("weaponDataConfig", &WeaponItem::weaponDataConfig)
        .Field("weaponId", &WeaponItem::weaponId)
        .Field("buyButton", &WeaponItem::buyButton)
        .Field("button", &WeaponItem::button)
        .Field("watchAdButton", &WeaponItem::watchAdButton)
        .Field("buyButtonObj", &WeaponItem::buyButtonObj)
        .Field("watchAdButtonObj", &WeaponItem::watchAdButtonObj)
        .Field("unlockLevelTextObj", &WeaponItem::unlockLevelTextObj)
        .Field("buttonImage", &WeaponItem::buttonImage)
        .Field("outlineImage", &WeaponItem::outlineImage)
        .Field("weaponImage", &WeaponItem::weaponImage)
        .Field("gemImage", &WeaponItem::gemImage)
        .Field("selectColor", &WeaponItem::selectColor)
        .Field("inactiveColor", &WeaponItem::inactiveColor)
        .Field("selectOutlineColor", &WeaponItem::selectOutlineColor)
        .Field("inactiveOutlineColor", &WeaponItem::inactiveOutlineColor)
        .Field("unlockLevelText", &WeaponItem::unlockLevelText)
        .Field("costText", &WeaponItem::costText);
}

// ---- creation and hub

void WeaponItem::Awake() {
    shopScreen = GetComponentInParent<ShopScreen>();
    if (!shopScreen) Log::Error("weapon card '" + GetObject().Name() + "' lies under no ShopScreen");
    if (!weaponDataConfig) {
        Log::Error("weapon card '" + GetObject().Name() + "' has no weaponDataConfig; it can be neither bought nor chosen");
        // Leaving before the clicks are wired means no press can reach a card that has no price,
        // id or unlock level.
        return;
    }
    if (buyButton) buyButton->onClick.Subscribe(this, &WeaponItem::BuyWeapon);
    if (button) button->onClick.Subscribe(this, &WeaponItem::OnSelectWeaponItem);
    if (watchAdButton) watchAdButton->onClick.Subscribe(this, &WeaponItem::OnClickRewardButton);
    if (unlockLevelText) unlockLevelText->text = UnlockLevelPrefix + std::to_string(weaponDataConfig->unlockLevel);
    if (costText) costText->text = std::to_string(weaponDataConfig->cost);
}

void WeaponItem::OnDestroy() {
    Unsubscribe();
    if (buyButton) buyButton->onClick.Unsubscribe(this, &WeaponItem::BuyWeapon);
    if (button) button->onClick.Unsubscribe(this, &WeaponItem::OnSelectWeaponItem);
    if (watchAdButton) watchAdButton->onClick.Unsubscribe(this, &WeaponItem::OnClickRewardButton);
}

void WeaponItem::OnEnable() {
    _subscriptions.Add(GameEvents::RefreshLevel, this, &WeaponItem::CheckWeaponLevel);
    _subscriptions.Add(GameEvents::ShopOpened, this, &WeaponItem::CheckIsEnough);
    _subscriptions.Add(GameEvents::RefreshShop, this, &WeaponItem::CheckIsEnough);
}

// Only the game events go; a waiting reward callback survives a disable and ends in OnDestroy at
// the latest.
void WeaponItem::OnDisable() { _subscriptions.Clear(); }

void WeaponItem::Start() { CheckWeaponLevel(); }

// ---- purchase controls

void WeaponItem::CheckWeaponLevel() {
    if (IsBought || !weaponDataConfig) return;
    // The test is against one less than unlockLevel: with unlockLevel 5, a stored level of 3 still
    // offers the video, while at 4 the test 4 < 4 fails and the buy button appears.
    if (GameValues::GetCurrentLevel() < weaponDataConfig->unlockLevel - 1) {
        SetShown(buyButtonObj, false);
        SetShown(watchAdButtonObj, true);
    } else {
        SetShown(buyButtonObj, true);
        SetShown(watchAdButtonObj, false);
        SetShown(unlockLevelTextObj, false);
    }
}

// A negative price is no price: such a weapon is never sold (it would pay the buyer).
bool WeaponItem::CanAfford() const {
    return weaponDataConfig && weaponDataConfig->cost >= 0 && GameValues::GetCurrency() >= weaponDataConfig->cost;
}

void WeaponItem::CheckIsEnough() {
    if (buyButton && weaponDataConfig) buyButton->SetInteractable(CanAfford());
}

void WeaponItem::BuyWeapon() {
    // Tested again at the click, since the button's state dates from the last ShopOpened or
    // RefreshShop and the balance may have changed.
    if (!CanAfford()) return;
    GameValues::AddWeapon(weaponDataConfig->id);
    SetShown(buyButtonObj, false);
    // Must be set before OnSelectWeaponItem, which returns at once for a card that is not owned.
    IsBought = true;
    // SoftCurrency lowers the balance in answer to this event, so it has to precede RefreshShop:
    // with 500 held and a cost of 300, the cards are then checked against 200.
    GameEvents::DecreaseSoftCurrency.Raise(weaponDataConfig->cost);
    OnSelectWeaponItem();
    GameEvents::RefreshShop.Raise();
    GameValues::SavePlayerData();
}

void WeaponItem::OnClickRewardButton() {
    if (!NetworkReachable() || !shopScreen) return;
    shopScreen->DisableAdButtons();
    GameEvents::ShowRewardedAd.Raise(Placement);
    // With ads off no reward callback is waited for; the weapon is granted on the click.
    if (!AdsController::adsEnable) GetWeaponFromReward({}, {}, {});
    // Takes the callbacks away from a card still waiting on an earlier request, so this video
    // cannot pay out there.
    shopScreen->UnsubscribeAllButtons(this);
}

void WeaponItem::GetWeaponFromReward(const std::string&, const AdReward&, const AdInfo&) {
    if (!weaponDataConfig) return;
    GameValues::AddWeapon(weaponDataConfig->id);
    SetShown(buyButtonObj, false);
    SetShown(watchAdButtonObj, false);
    SetShown(unlockLevelTextObj, false);
    IsBought = true;
    // Detaching at the grant keeps a later video from granting this weapon again.
    if (AdsController::adsEnable) Unsubscribe();
    OnSelectWeaponItem();
    GameValues::SavePlayerData();
}

// ---- the reward callback

void WeaponItem::Subscribe() {
    // A second attachment would run the grant twice for one reward.
    if (_attached) return;
    _attached = true;
    AdNetwork& ads = GetWorld().GetSystem<Platform>().GetAdNetwork();
    _rewardSubscriptions.Add(ads.rewarded.receivedReward, this, &WeaponItem::GetWeaponFromReward);
    _rewardSubscriptions.Add(ads.rewarded.hidden, this, &WeaponItem::DetachAfterVideo);
    _rewardSubscriptions.Add(ads.rewarded.displayFailed, this, &WeaponItem::DetachAfterFailedVideo);
}

void WeaponItem::Unsubscribe() {
    _rewardSubscriptions.Clear();
    // Has to be reset together with the list, or the next Subscribe would return early and the
    // card would miss its reward.
    _attached = false;
}

void WeaponItem::DetachAfterVideo(const std::string&, const AdInfo&) { Unsubscribe(); }

void WeaponItem::DetachAfterFailedVideo(const std::string&, const AdErrorInfo&, const AdInfo&) { Unsubscribe(); }

// ---- choice and looks

void WeaponItem::OnSelectWeaponItem() {
    if (!IsBought || !shopScreen) return;
    // Comes before the painting below: choosing the already chosen card runs UnselectWeaponItem on
    // it, and the colours and picture set afterwards win.
    shopScreen->ChoisedWeaponItem(this);
    shopScreen->ChangeWeapon(weaponId);
    if (outlineImage) outlineImage->color = selectOutlineColor;
    if (buttonImage) buttonImage->color = selectColor;
    ShowPicture(true);
}

void WeaponItem::Activate(bool toggle) {
    IsActive = toggle;
    if (!toggle) {
        if (gemImage) gemImage->SetEnabled(true);
        // The purchase controls are left as they are; CheckWeaponLevel chooses between price and
        // video.
        return;
    }
    if (gemImage) gemImage->SetEnabled(!IsBought);
    SetShown(buyButtonObj, false);
    SetShown(watchAdButtonObj, false);
    SetShown(unlockLevelTextObj, false);
}

void WeaponItem::Equip() {
    if (outlineImage) outlineImage->color = selectOutlineColor;
    GameValues::SetCurrentEquipWeapon(weaponDataConfig);
}

void WeaponItem::UnEquip() {
    // An active, owned card matches neither branch and keeps its outline; UnselectWeaponItem is
    // what resets it when another card is chosen.
    if (!IsActive) {
        if (outlineImage) outlineImage->color = inactiveOutlineColor;
    } else if (!IsBought) {
        if (gemImage) gemImage->SetEnabled(true);
    }
}

void WeaponItem::UnselectWeaponItem() {
    if (outlineImage) outlineImage->color = IsActive ? inactiveOutlineColor : selectOutlineColor;
    if (buttonImage) buttonImage->color = inactiveColor;
    ShowPicture(false);
}

void WeaponItem::SetParameters() { ShowPicture(false); }

void WeaponItem::ShowPicture(bool active) {
    if (!weaponImage || !weaponDataConfig) return;
    weaponImage->sprite = active ? weaponDataConfig->weaponImageActive : weaponDataConfig->weaponImage;
}

void WeaponItem::SetShown(const Ref<Object>& object, bool shown) {
    // Empty references are skipped, so a card may lack any of these objects.
    if (object) object->SetActive(shown);
}

bool WeaponItem::NetworkReachable() const { return GetWorld().GetSystem<Platform>().IsNetworkReachable(); }

} // namespace hf::game
