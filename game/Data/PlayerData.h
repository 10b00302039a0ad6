#pragma once
// The saved player record: everything the game keeps between runs. Fields are in
// the order of their keys in the stored text (see PlayerDataText).
#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/Configs/Weapons/WeaponType.h"

namespace hf::game {

class LevelConfig;

class PlayerData {
public:
    // The highest a level counter goes: one below the int limit, so the level shown to
    // the player (currentLevel + 1) fits too. Counters stop there instead of overflowing.
    static constexpr int MaxCount = std::numeric_limits<int>::max() - 1;
    static int CountUp(int count) { return count < MaxCount ? count + 1 : MaxCount; }
    // A sum held to the int range, so the wallet, the rewards and what shows them never
    // overflow, whatever the amounts (a sum of two ints always fits a long long).
    static int ClampedSum(long long a, long long b) {
        return static_cast<int>(
            std::clamp<long long>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }

    int currentLevel = 0;  // 0-based level to play next; counts levels won, also in random mode
    int levelCount = 0;    // level creations so far (first level per launch, refreshes, restarts)
    int softCurrency = 0;  // the wallet
    bool alreadyRateUs = false;
    bool sound = true;
    bool vibration = true;
    bool isRandomLevel = false;  // once true, never set back
    WeaponType currentEquipWeapon = WeaponType::DefaultSword;
    std::vector<std::string> boughtWeapons;  // owned weapon ids in the order acquired, no duplicates
    // The remaining random-level pool: the very LevelConfig objects of the authored list.
    std::vector<std::shared_ptr<LevelConfig>> levelConfigs;
    int selectedWeapon = 0;  // model index 0-5 shown on the sword

    // Pool entries compare by identity.
    bool operator==(const PlayerData&) const = default;
};

} // namespace hf::game
