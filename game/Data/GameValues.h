#pragma once
// The game's state outside the scene: the saved record, the level's tallies and the
// flags that carry a level's outcome from one component to the next. All static, so
// any component reads or changes it without a reference; the component itself lives
// in the boot scene for its notices:
// - creation: a new run (every static value as before the boot scene), the back-end
//   made over the world's Platform preferences, the record loaded;
// - enable/disable: IncreaseLevel, RefreshLevel and RestartSameLevel joined/left;
// - pause, focus loss and quit: the record saved.
// Saves also come from the shop's weapon cards (WeaponItem: a weapon bought or won with
// a rewarded advertisement). Nothing else saves: level advance, rewards, settings
// and the random pool stay in memory until the next save.
//
// Sections: notices; record; level and progress; wallet; settings; weapons; rating.
#include <memory>
#include <string>
#include <vector>

#include "game/Configs/Weapons/WeaponType.h"
#include "game/Data/DataSerialization.h"
#include "game/Data/PlayerData.h"
#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {
class Platform;
}

namespace hf::game {

class LevelConfig;
class LevelConfigs;
class WeaponDataConfig;

class GameValues : public Component {
public:
    static void DescribeFields(Binder<GameValues>& binder);
    using LevelList = std::vector<std::shared_ptr<LevelConfig>>;

    // Content: the authored level list. The saved pool names its levels by their
    // position in it, so loading gives back the very LevelConfig objects.
    std::shared_ptr<game::LevelConfigs> levelList;

    static inline bool HasNoAds = false;  // no banner, interstitial or rewarded video
    // The booster offer was closed by declining or by a rewarded video with ads on.
    static inline bool finished = false;
    static inline std::shared_ptr<WeaponDataConfig> CurrentEquipWeaponConfig;
    // Tallies of the level being played; the win screen pays their sum of rewards.
    static inline int softCurrency = 0;  // kill rewards of regular enemies, not the wallet
    static inline int headShotReward = 0;
    static inline int kills = 0;
    static inline int headshots = 0;
    static inline int bosses = 0;
    static inline int bossesReward = 0;
    static inline bool gotWeaponFromBooster = false;
    static inline int weaponFromBooster = 0;  // the booster's model index + 1
    static inline bool alreadyIncreasedLevel = false;
    static inline std::string showReason = "finish_periodic_level_";

    // ---- notices
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // ---- record
    void Initialize();
    static void LoadPlayerData();
    static void SavePlayerData();
    static const game::PlayerData& PlayerData() { return _playerData; }
    // The services of the world whose store was created last; null before that.
    static Platform* PlatformServices() { return _platform; }

    // ---- level and progress
    static int GetCurrentLevel() { return _playerData.currentLevel; }
    static void SetCurrentLevel(int level);  // 1-based
    static void IncreaseLevel();             // at most once per played level
    void RateUsIncreaseLevelFix();
    void DecreaseLevel();
    static int GetLevelCount() { return _playerData.levelCount; }
    static void SetLevelCount(int count) { _playerData.levelCount = count; }
    static bool GetRandomLevel() { return _playerData.isRandomLevel; }
    static void SetRandomLevel(bool random) { _playerData.isRandomLevel = random; }
    // The record's pool list itself: changes to it are changes to the record.
    static LevelList& GetLevelList() { return _playerData.levelConfigs; }
    // The record owns its pool, so another list is copied in; the level choice hands
    // back the record's own list, which is then left as it is.
    static void RefreshLevelList(const LevelList& list);
    static const LevelList& LevelConfigs() { return _playerData.levelConfigs; }
    static void ResetLevelValues();

    // ---- wallet
    static int GetCurrency() { return _playerData.softCurrency; }
    static void AddCurrency(int amount) { _playerData.softCurrency = game::PlayerData::ClampedSum(_playerData.softCurrency, amount); }
    static void DecreaseCurrency(int amount);  // only when the wallet holds the amount

    // ---- settings
    static bool Sound() { return _playerData.sound; }
    static bool Vibration() { return _playerData.vibration; }
    static bool GetVibrationSettings() { return _playerData.vibration; }
    static void SetSoundSettings(bool on) { _playerData.sound = on; }
    static void SetVibrationSettings(bool on) { _playerData.vibration = on; }

    // ---- weapons; a weapon of model index n is owned when its id "00<n+1>" is bought
    static WeaponType CurrentEquipWeapon() { return _playerData.currentEquipWeapon; }
    static void SetCurrentEquipWeapon(const std::shared_ptr<WeaponDataConfig>& config);
    static const std::vector<std::string>& BoughtWeapons() { return _playerData.boughtWeapons; }
    static void AddWeapon(const std::string& id);
    // Takes the model index + 1; true when that weapon is NOT owned yet.
    static bool CheckIsWeaponBought(int weaponNumber);
    static void SetCurrentWeapon(int modelIndex);
    static int GetSelectedWeapon() { return _playerData.selectedWeapon; }
    static void SetWeaponFromBooster(int modelIndex) { weaponFromBooster = modelIndex + 1; }
    static int DoubleCheck() { return weaponFromBooster; }
    static bool CheckIsWeaponGotFromReward() { return CheckIsWeaponBought(weaponFromBooster); }

    // ---- rating
    static void AlreadyRateUs() { _playerData.alreadyRateUs = true; }
    static bool AlreadyRated() { return _playerData.alreadyRateUs; }
    static void RateUsByPlayer() { showReason = "by_player"; }
    static void RateUsFinish(const std::string& reason);
    static const std::string& GetRateUsReason() { return showReason; }

private:
    friend class GameStatics;  // puts the statics back for a new run
    static void StartNewRun();

    static inline game::PlayerData _playerData;
    static inline std::unique_ptr<DataSerialization> dataSerialization;
    static inline std::shared_ptr<game::LevelConfigs> _authoredLevels;
    static inline Platform* _platform = nullptr;
    static inline Ref<GameValues> _owner;  // the store whose back-end is in use
    Subscriptions _subscriptions;
};

} // namespace hf::game
