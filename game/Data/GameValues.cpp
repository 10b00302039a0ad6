/*
 * Holds the static game state and moves the saved record between memory and the preferences store.
 * On Awake the component resets the run values, builds the back-end and loads the record;
 * afterwards the static methods change that record in memory, and SavePlayerData writes it out
 * whole. The component that initialized last owns the back-end, and its destruction releases it.
 * Loading and saving before or after that only log an error.
 */
#include "game/Data/GameValues.h"

#include <algorithm>

#include "game/Configs/LevelConfigs.h"
#include "game/Configs/Weapons/WeaponDataConfig.h"
#include "game/Data/PlayerDataText.h"
#include "game/Data/PrefsSerialization.h"
#include "game/GameEvents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace hf::game {

void GameValues::DescribeFields(Binder<GameValues>& binder) { binder.Field("levelList", &GameValues::levelList); }

// ---- notices

void GameValues::Awake() { Initialize(); }

void GameValues::OnEnable() {
    // IncreaseLevel sets the latch alreadyIncreasedLevel, and the other two notices release it. A
    // second raise for the same played level therefore changes nothing.
    _subscriptions.Add(GameEvents::IncreaseLevel, &GameValues::IncreaseLevel);
    _subscriptions.Add(GameEvents::RefreshLevel, this, &GameValues::RateUsIncreaseLevelFix);
    _subscriptions.Add(GameEvents::RestartSameLevel, this, &GameValues::RateUsIncreaseLevelFix);
}

void GameValues::OnDisable() { _subscriptions.Clear(); }

void GameValues::OnApplicationPause(bool paused) {
    if (paused) SavePlayerData();
}

void GameValues::OnApplicationFocus(bool focused) {
    if (!focused) SavePlayerData();
}

// Closing the game without a pause or focus notice must not lose the run.
void GameValues::OnApplicationQuit() { SavePlayerData(); }

// The back-end speaks to this world's services, which end with the world.
void GameValues::OnDestroy() {
    // A later store may have replaced the statics before this one is destroyed. Only the current
    // owner may release them, otherwise the newer store would lose its back-end.
    if (_owner.Get() != this) return;
    dataSerialization.reset();
    _platform = nullptr;
    _owner.Reset();
}

// ---- record

void GameValues::Initialize() {
    StartNewRun();
    _owner = this;
    // Must be set before LoadPlayerData, which turns saved pool positions into LevelConfig objects
    // through this list. Without it each pool entry would be dropped and the text judged not
    // intact.
    _authoredLevels = levelList;
    _platform = &GetWorld().GetSystem<Platform>();
    dataSerialization = std::make_unique<PrefsSerialization>(*_platform);
    LoadPlayerData();
}

// Resets only what belongs to a run; the record, with its wallet and level, is left to
// LoadPlayerData or GameStatics::Reset.
void GameValues::StartNewRun() {
    HasNoAds = false;
    finished = false;
    CurrentEquipWeaponConfig.reset();
    ResetLevelValues();
    gotWeaponFromBooster = false;
    weaponFromBooster = 0;
    alreadyIncreasedLevel = false;
    showReason = "finish_periodic_level_";
}

void GameValues::LoadPlayerData() {
    if (!dataSerialization) {
        Log::Error("GameValues: the record cannot be loaded before the store is created");
        return;
    }
    const std::string text = dataSerialization->Load();
    if (text.empty()) {
        _playerData = game::PlayerData{};
        return;
    }
    PlayerDataText::ReadResult result = PlayerDataText::Read(text, _authoredLevels.get());
    // The repaired record is used either way; the original text is only set aside.
    if (!result.intact) dataSerialization->KeepAside(text);
    _playerData = std::move(result.data);
}

void GameValues::SavePlayerData() {
    if (!dataSerialization) {
        Log::Error("GameValues: the record cannot be saved without a store");
        return;
    }
    dataSerialization->Save(PlayerDataText::Write(_playerData, _authoredLevels.get()));
}

// ---- level and progress

void GameValues::SetCurrentLevel(int level) {
    if (level < 1) {
        Log::Warning("GameValues: level " + std::to_string(level) + " does not exist; levels start at 1");
        return;
    }
    // Stored 0-based, so level 5 becomes 4. Even the highest int lands exactly on
    // PlayerData::MaxCount, so the stored value stays in the range that loading accepts.
    _playerData.currentLevel = level - 1;
}

void GameValues::IncreaseLevel() {
    if (!alreadyIncreasedLevel) _playerData.currentLevel = game::PlayerData::CountUp(_playerData.currentLevel);
    alreadyIncreasedLevel = true;
}

void GameValues::RateUsIncreaseLevelFix() { alreadyIncreasedLevel = false; }

void GameValues::DecreaseLevel() {
    if (_playerData.currentLevel >= 1) --_playerData.currentLevel;
}

void GameValues::RefreshLevelList(const LevelList& list) {
    if (&list != &_playerData.levelConfigs) _playerData.levelConfigs = list;
}

void GameValues::ResetLevelValues() {
    softCurrency = 0;
    headShotReward = 0;
    kills = 0;
    headshots = 0;
    bosses = 0;
    bossesReward = 0;
}

// ---- wallet

void GameValues::DecreaseCurrency(int amount) {
    // A purchase the wallet cannot cover is ignored as a whole: with 50 held, 80 leaves 50, while
    // 30 leaves 20. The amount is widened before it is negated, because the lowest int has no
    // positive counterpart in int.
    if (_playerData.softCurrency >= amount)
        _playerData.softCurrency = game::PlayerData::ClampedSum(_playerData.softCurrency, -static_cast<long long>(amount));
}

// ---- weapons

void GameValues::SetCurrentEquipWeapon(const std::shared_ptr<WeaponDataConfig>& config) {
    if (!config) {
        Log::Warning("GameValues: no weapon configuration to equip; the equipped weapon stays");
        return;
    }
    CurrentEquipWeaponConfig = config;
    // Only the type enters the saved record; the configuration object lasts for the run.
    _playerData.currentEquipWeapon = config->weaponType;
}

void GameValues::AddWeapon(const std::string& id) {
    auto& owned = _playerData.boughtWeapons;
    // Keeps the ids unique. A repeated id in the saved text would make the next load count it as
    // not intact.
    if (std::find(owned.begin(), owned.end(), id) == owned.end()) owned.push_back(id);
}

bool GameValues::CheckIsWeaponBought(int weaponNumber) {
    // The two zeros are a fixed prefix, not padding: 3 gives "003" and 10 would give "0010". Ids
    // passed to AddWeapon must have the same form to be found here.
    const std::string id = "00" + std::to_string(weaponNumber);
    const auto& owned = _playerData.boughtWeapons;
    if (std::find(owned.begin(), owned.end(), id) == owned.end()) return true;
    Log::Info("Weapon " + std::to_string(weaponNumber) + " Is Bought");
    return false;
}

void GameValues::SetCurrentWeapon(int modelIndex) {
    // Refused here because loading accepts only this range and would reset anything else to the
    // first-launch value.
    if (!IsWeaponType(modelIndex)) {
        Log::Warning("GameValues: weapon model " + std::to_string(modelIndex) + " does not exist (0 to 5)");
        return;
    }
    _playerData.selectedWeapon = modelIndex;
}

// ---- rating

void GameValues::RateUsFinish(const std::string& reason) { showReason = reason + std::to_string(_playerData.currentLevel); }

} // namespace hf::game
