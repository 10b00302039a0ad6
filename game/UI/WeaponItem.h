#pragma once
// One weapon's card in the shop: its picture, unlock level and price. Until the
// player's shown level reaches the weapon's unlock level the card offers a rewarded
// video that unlocks it for free, from then on buying with soft currency; an owned
// card is chosen and equipped by pressing it. It also grants the weapon the booster
// offer unlocks. A card lives under the shop and finds it among its parents.
//
// Between its watch-ad click and the end of that video the card is attached to the
// ad network's reward callback; any rewarded video's end (hidden or failed) detaches
// it again, so one video never grants two weapons.
#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace hf {
struct AdErrorInfo;
struct AdInfo;
struct AdReward;
} // namespace hf

namespace hf::game {

class ShopScreen;
class WeaponDataConfig;

class WeaponItem : public Component {
public:
    static constexpr const char* UnlockLevelPrefix = "关卡 ";
    static constexpr const char* Placement = "get_weapon_for_free";

    bool IsBought = false;  // never goes back to false
    bool IsActive = false;
    std::shared_ptr<WeaponDataConfig> weaponDataConfig;
    int weaponId = 0;  // the weapon number: the card's index in the shop's list
    Ref<Button> buyButton;
    Ref<Button> button;  // the card itself: choose
    Ref<Button> watchAdButton;
    Ref<Object> buyButtonObj;
    Ref<Object> watchAdButtonObj;
    Ref<Object> unlockLevelTextObj;
    Ref<Image> buttonImage;
    Ref<Image> outlineImage;
    Ref<Image> weaponImage;
    Ref<Image> gemImage;
    Color selectColor;
    Color inactiveColor;
    Color selectOutlineColor;
    Color inactiveOutlineColor;
    Ref<Label> unlockLevelText;
    Ref<Label> costText;

    void OnSelectWeaponItem();
    void Activate(bool toggle);
    void Equip();
    void UnEquip();
    void UnselectWeaponItem();
    void Subscribe();
    void Unsubscribe();
    void GetWeaponFromReward(const std::string& adUnitId, const AdReward& reward, const AdInfo& info);
    void SetParameters();
    bool IsAttachedToReward() const { return _attached; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(Binder<WeaponItem>& binder);

private:
    void BuyWeapon();
    bool CanAfford() const;
    void OnClickRewardButton();
    void CheckWeaponLevel();
    void CheckIsEnough();
    void DetachAfterVideo(const std::string& adUnitId, const AdInfo& info);
    void DetachAfterFailedVideo(const std::string& adUnitId, const AdErrorInfo& error, const AdInfo& info);
    void ShowPicture(bool active);
    static void SetShown(const Ref<Object>& object, bool shown);
    bool NetworkReachable() const;

    Ref<ShopScreen> shopScreen;
    Subscriptions _subscriptions;
    Subscriptions _rewardSubscriptions;
    bool _attached = false;
};

} // namespace hf::game
