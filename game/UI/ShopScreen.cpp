/*
 * Keeps one weapon card chosen and equipped, slides the card panel, and switches the watch-ad
 * buttons by what the ad network can show. A card reports a choice to ChoisedWeaponItem, then
 * calls ChangeWeapon to swap the weapon; the shop calls back into the cards for their looks. The
 * saved selection is a position in weapons and goes through CardAt, while ownership and the
 * equipped weapon are matched by the config's id. Level and dialog events switch the root canvas,
 * separately from the panel's slide.
 */
#include "game/UI/ShopScreen.h"

#include "game/Configs/Weapons/WeaponDataConfig.h"
#include "game/GameEvents.h"
#include "game/Data/GameValues.h"
#include "game/Settings/AdUnitSettings.h"
#include "game/UI/WeaponItem.h"
#include "game/Weapons/WeaponSwitcher.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "game/Managers/UiManager.h"
#include "game/ScreensController.h"
#include "engine/core/World.h"

#include <algorithm>
#include "engine/ui/Tween.h"

namespace hf::game {

void ShopScreen::DescribeFields(Binder<ShopScreen>& binder) {
    BaseScreen::DescribeFields(binder);
    binder.Field("shopButton", &ShopScreen::shopButton)
        .Field("closeShopButton", &ShopScreen::closeShopButton)
        .Field("shopRectTransform", &ShopScreen::shopRectTransform)
        .Field("scrollRect", &ShopScreen::scrollRect)
        .Field("weapons", &ShopScreen::weapons)
        .Field("adButtons", &ShopScreen::adButtons)
        .Field("weaponSwitcher", &ShopScreen::weaponSwitcher)
        .Field("adUnits", &ShopScreen::adUnits);
}

void ShopScreen::Awake() {
    BaseScreen::Awake();
    _instance = this;
    // The clicks stay attached from Awake to OnDestroy, unlike the game events, which come and go
    // with OnEnable and OnDisable.
    if (shopButton) shopButton->onClick.Subscribe(this, &ShopScreen::OpenShop);
    if (closeShopButton) closeShopButton->onClick.Subscribe(this, &ShopScreen::CloseShop);
}

void ShopScreen::OnDestroy() {
    if (shopButton) shopButton->onClick.Unsubscribe(this, &ShopScreen::OpenShop);
    if (closeShopButton) closeShopButton->onClick.Unsubscribe(this, &ShopScreen::CloseShop);
}

void ShopScreen::OnEnable() {
    _subscriptions.Add(GameEvents::Win, this, &ShopScreen::HideShop);
    _subscriptions.Add(GameEvents::Fail, this, &ShopScreen::HideShop);
    _subscriptions.Add(GameEvents::RateUsOpen, this, &ShopScreen::HideShop);
    _subscriptions.Add(GameEvents::RateUsClose, this, &ShopScreen::UnhideShop);
    _subscriptions.Add(GameEvents::RefreshLevel, this, &ShopScreen::UnhideShop);
    _subscriptions.Add(GameEvents::RestartSameLevel, this, &ShopScreen::UnhideShop);
    _subscriptions.Add(GameEvents::RefreshLevel, this, &ShopScreen::BugFix);
}

void ShopScreen::OnDisable() { _subscriptions.Clear(); }

// A card counts as owned (its id saved as bought, or authored as owned) before it is
// activated, so no owned card shows its price icon.
void ShopScreen::Start() {
    const auto& bought = GameValues::BoughtWeapons();
    for (const Ref<WeaponItem>& card : weapons) {
        if (!card) continue;
        if (card->weaponDataConfig && std::find(bought.begin(), bought.end(), card->weaponDataConfig->id) != bought.end())
            card->IsBought = true;
        card->Activate(card->IsBought);
    }
    // Does nothing for a card that is not owned, so the loop above has to settle ownership first.
    if (WeaponItem* saved = CardAt(GameValues::GetSelectedWeapon())) saved->OnSelectWeaponItem();
}

void ShopScreen::Update() {
    // timer stays 0, so this tests game time itself: 0.4 s returns, 1.0 s passes. From then on the
    // buttons are rewritten every frame, and a state set elsewhere lasts only until the next
    // Update.
    if (GetTime().time - timer < AvailabilityStartSeconds) return;
    SetAdButtons(RewardedVideoAvailable());
}

bool ShopScreen::RewardedVideoAvailable() const {
    Platform& platform = GetWorld().GetSystem<Platform>();
    const AdNetwork& ads = platform.GetAdNetwork();
    // The order matters: the network is asked about a unit only once it is initialized and adUnits
    // exists to name that unit.
    return ads.IsInitialized() && adUnits && ads.IsRewardedAdReady(adUnits->rewardUnitId) && platform.IsNetworkReachable();
}

void ShopScreen::SetAdButtons(bool interactable) {
    for (const Ref<Button>& adButton : adButtons)
        if (adButton) adButton->SetInteractable(interactable);
}

void ShopScreen::DisableAdButtons() {
    SetAdButtons(true);
    StartRoutine(DisableButtons());
}

Routine ShopScreen::DisableButtons() {
    co_await WaitSeconds(AdButtonsHoldSeconds);
    SetAdButtons(false);
}

WeaponItem* ShopScreen::CardAt(int index) const {
    // With 8 cards, 0 to 7 are valid, while -1 and 8 log a warning and give null. An empty slot
    // gives null without the warning, so callers test the result.
    if (index < 0 || index >= static_cast<int>(weapons.size())) {
        Log::Warning("ShopScreen: no weapon card " + std::to_string(index));
        return nullptr;
    }
    return weapons[index].Get();
}

void ShopScreen::ChoisedWeaponItem(WeaponItem* weaponItem) {
    // This also runs when the same card is chosen again; OnSelectWeaponItem repaints it after this
    // call returns.
    if (choisedWeaponItem) choisedWeaponItem->UnselectWeaponItem();
    choisedWeaponItem = weaponItem;
    if (!weaponItem || !weaponItem->IsBought) return;
    // The loop covers the new card too, so Equip has to follow it. The event comes last, once
    // Equip has passed the new config to GameValues.
    for (const Ref<WeaponItem>& card : weapons)
        if (card) card->UnEquip();
    weaponItem->Equip();
    GameEvents::EquipWeapon.Raise();
}

void ShopScreen::ChangeWeapon(int id) {
    if (weaponSwitcher) weaponSwitcher->SwitchWeapon(id, true);
}

void ShopScreen::UnsubscribeAllButtons(WeaponItem* weaponItem) {
    // Detaching every card first leaves at most one listener, so one rewarded video cannot grant
    // several weapons.
    for (const Ref<WeaponItem>& card : weapons)
        if (card) card->Unsubscribe();
    if (weaponItem) weaponItem->Subscribe();
}

void ShopScreen::GetWeaponFromPopUp(int weaponId, const std::string&, const AdReward& reward) {
    if (WeaponItem* card = CardAt(weaponId)) card->GetWeaponFromReward({}, reward, {});
}

void ShopScreen::BugFix() {
    if (WeaponItem* saved = CardAt(GameValues::GetSelectedWeapon())) saved->OnSelectWeaponItem();
}

void ShopScreen::Show() {
    BaseScreen::Show();
    const int level = GameValues::GetCurrentLevel();
    const std::shared_ptr<WeaponDataConfig> equipped = GameValues::CurrentEquipWeaponConfig;
    for (const Ref<WeaponItem>& card : weapons) {
        if (!card || !card->weaponDataConfig) continue;
        if (card->weaponDataConfig->unlockLevel <= level) card->Activate(true);
        if (equipped && card->weaponDataConfig->id == equipped->id) {
            card->Equip();
            // Set directly and not through ChoisedWeaponItem, so showing the screen raises no
            // EquipWeapon.
            choisedWeaponItem = card;
        } else {
            card->UnEquip();
        }
    }
}

void ShopScreen::OpenShop() {
    Slide(OpenX);
    GameEvents::ShopOpened.Raise();
}

void ShopScreen::CloseShop() {
    Slide(ClosedX);
    if (scrollRect) scrollRect->sizeDelta.x = 0;
}

void ShopScreen::RevealShop() { Slide(ClosedX); }

void ShopScreen::HideShop() {
    if (root) root->SetEnabled(false);
    // Sliding shut as well means the canvas later comes back with the panel closed.
    CloseShop();
}

void ShopScreen::UnhideShop() {
    const Ref<UiManager> ui = UiManager::Instance();
    const game::ScreensController* screens = ui ? ui->ScreensController() : nullptr;
    // Without a manager or controller the screen counts as Undefined and the shop is shown. The
    // rate-us dialog is not recorded, so closing it over a Win screen still finds Win here and the
    // shop stays hidden.
    const game::ScreenType recorded = screens ? screens->GetCurrentScreen() : game::ScreenType::Undefined;
    const bool levelEndShown = recorded == game::ScreenType::Win || recorded == game::ScreenType::Fail ||
                               recorded == game::ScreenType::PopUp;
    if (!levelEndShown && root) root->SetEnabled(true);
}

void ShopScreen::Slide(float targetX) {
    if (shopRectTransform) GetWorld().GetSystem<Tween>().MoveAnchorX(*shopRectTransform, targetX, SlideSeconds);
}

} // namespace hf::game
