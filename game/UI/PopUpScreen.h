#pragma once
// The booster offer: after a level in which the player picked up a weapon booster
// whose weapon is not owned, the door opens this screen to offer the weapon for good.
// Take it unlocks it for a rewarded video (at once while advertisements are off),
// lose it declines; either answer shows the win screen and lets the door finish.
// The offer is prepared, still hidden, at the pick-up. The screen holds the ad
// network's reward callback only while the offer is open; opening it also detaches
// every shop card, so the offer's video grants the offered weapon alone.
#include <memory>
#include <vector>

#include "game/UI/BaseScreen.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace hf {
class Sprite;
struct AdInfo;
struct AdReward;
} // namespace hf

namespace hf::game {

class PopUpScreen : public BaseScreen {
public:
    static constexpr const char* Placement = "get_weapon_from_popup";

    Ref<Button> takeItButton;
    Ref<Button> loseItButton;
    Ref<Image> weaponSprite;
    std::vector<std::shared_ptr<Sprite>> weaponSprites;  // element k-1: weapon model index k (1-5)

    int WeaponToUnlock() const { return weaponToUnlock; }
    bool HoldsRewardCallback() const { return _holdsReward; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void DescribeFields(Binder<PopUpScreen>& binder);

private:
    void PreparePopUp(int weaponId);
    void Subscribe();
    void Unsubscribe();
    void OnTakeItButton();
    void OnLoseItButton();
    void GetWeaponFromReward(const std::string& adUnitId, const AdReward& reward, const AdInfo& info);

    int weaponToUnlock = 0;
    Subscriptions _subscriptions;
    Subscriptions _rewardSubscriptions;
    bool _holdsReward = false;
};

} // namespace hf::game
