#pragma once
// The shop: a canvas of its own over the lobby and the running level, with the shop
// button and a panel of weapon cards that slides in from the right (anchored x 0
// open, 1125 closed). It is not in the screen list; its own operations and the hub
// move it: the shop button opens it, the close button, a take-off and HideShop close
// it; Win, Fail and the rate-us dialog hide its whole canvas, and every new level
// shows it again unless the recorded screen is Win, Fail or PopUp.
//
// It keeps the chosen card, drives the cards' chosen and equipped looks, lets the
// cards' watch-ad buttons be pressed only while a rewarded video can be shown (checked
// every frame after the first second of game time), and grants the booster offer's
// weapon through its card.
#include <memory>
#include <vector>

#include "game/UI/BaseScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Subscriptions.h"

namespace hf {
struct AdReward;
}

namespace hf::game {

class AdUnitSettings;
class WeaponItem;
class WeaponSwitcher;

class ShopScreen : public BaseScreen {
public:
    static constexpr float OpenX = 0;
    static constexpr float ClosedX = 1125;
    static constexpr float SlideSeconds = 0.5f;
    static constexpr float AvailabilityStartSeconds = 1.0f;
    static constexpr float AdButtonsHoldSeconds = 3.0f;

    static Ref<ShopScreen> Instance() { return _instance; }

    Ref<Button> shopButton;
    Ref<Button> closeShopButton;
    Ref<RectTransform> shopRectTransform;  // the sliding panel
    Ref<RectTransform> scrollRect;         // the card-list area
    std::vector<Ref<WeaponItem>> weapons;  // index = weapon number
    std::vector<Ref<Button>> adButtons;    // the cards' watch-ad buttons
    Ref<WeaponSwitcher> weaponSwitcher;
    std::shared_ptr<AdUnitSettings> adUnits;  // the rewarded unit of the readiness test

    // Slides out and collapses the card list's width.
    void CloseShop();
    // Slides out, leaving the card list as it is.
    void RevealShop();
    // Root canvas off, then CloseShop.
    void HideShop();
    // Root canvas on unless the recorded screen is Win, Fail or PopUp.
    void UnhideShop();

    // A card's choice: the previous card unselected; an owned card equipped alone.
    void ChoisedWeaponItem(WeaponItem* weaponItem);
    void ChangeWeapon(int id);
    // Every card leaves the reward callback, then weaponItem (if any) joins it.
    void UnsubscribeAllButtons(WeaponItem* weaponItem);
    // A watch-ad click: every watch-ad button on, and off again 3 s of game time later.
    void DisableAdButtons();
    // The booster offer's grant, through the card of that weapon number.
    void GetWeaponFromPopUp(int weaponId, const std::string& id, const AdReward& reward);
    WeaponItem* ChosenCard() const { return choisedWeaponItem.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

    static void DescribeFields(Binder<ShopScreen>& binder);

protected:
    // Only when shown as a screen: cards at or above their unlock level activated and
    // the equipped weapon's card equipped.
    void Show() override;

private:
    // Slides in, then tells the cards to re-check what the wallet covers.
    void OpenShop();
    void Slide(float targetX);
    // RefreshLevel: the saved weapon's card chosen again.
    void BugFix();
    WeaponItem* CardAt(int index) const;
    void SetAdButtons(bool interactable);
    Routine DisableButtons();
    bool RewardedVideoAvailable() const;

    static inline Ref<ShopScreen> _instance;
    Subscriptions _subscriptions;
    Ref<WeaponItem> choisedWeaponItem;
    float timer = 0;
};

} // namespace hf::game
