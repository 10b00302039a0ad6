#pragma once
// The game's event hub: every cross-subsystem notification, in declaration order.
// Components subscribe when enabled and unsubscribe when disabled; a raise runs on
// the handler list as it stood when the raise began.
#include <string>

#include "engine/core/Event.h"

namespace hf::game {

class LevelConfig;
class LevelData;

class GameEvents {
public:
    GameEvents() = delete;

    // Drops every handler of every event, as a fresh start of the game has none.
    static void ClearAll();

    static inline Event<const LevelConfig&> StartLevel;
    static inline Event<> StartGame;
    static inline Event<> StartFlying;
    static inline Event<> RefreshLevel;
    static inline Event<> RestartSameLevel;
    static inline Event<> RefreshWithInter;
    static inline Event<> SameLevelWithInter;  // declared, never raised
    static inline Event<> Win;
    static inline Event<> FinishAnimation;
    static inline Event<> FinishAfterPopUp;
    static inline Event<> Fail;
    static inline Event<> Deactivate;
    static inline Event<> CheckRateUs;
    static inline Event<> OpenRateUsScreen;  // declared, never raised
    static inline Event<> IncreaseLevel;
    static inline Event<> AnalyticsFix;
    static inline Event<> AllEnemyDead;  // declared, never raised
    static inline Event<> PickedUpKey;
    static inline Event<> PulsingKeyAnimation;
    static inline Event<int> AddSoftCurrency;
    static inline Event<int> DecreaseSoftCurrency;
    static inline Event<const LevelData&> LevelStartAnalytic;
    static inline Event<const LevelData&> LevelFinishAnalytic;
    static inline Event<> EquipWeapon;
    static inline Event<> ShowInterstitial;  // declared, never raised
    static inline Event<const std::string&> ShowRewardedAd;
    static inline Event<> RateUsOpen;
    static inline Event<> RateUsClose;
    static inline Event<> Rated;
    static inline Event<const std::string&, int> RateUsTrack;
    static inline Event<> PopUpOpen;
    static inline Event<> PopUsClosed;
    static inline Event<> ShopOpened;
    static inline Event<> RefreshShop;
    static inline Event<int> WeaponBooster;
};

} // namespace hf::game
