#pragma once
// The six weapons, as stored in the saved record (their integer values).
#include <cstdint>

namespace hf::game {

enum class WeaponType : std::int32_t {
    DefaultSword = 0,
    BattleAxe = 1,
    JediSword = 2,
    FFSword = 3,
    Chainsaw = 4,
    DoubleFFSword = 5,
};

inline constexpr int WeaponTypeCount = 6;
// Content names, indexed by value.
inline constexpr const char* WeaponTypeNames[WeaponTypeCount] = {"DefaultSword", "BattleAxe", "JediSword",
                                                                 "FFSword",      "Chainsaw",  "DoubleFFSword"};

constexpr bool IsWeaponType(int value) { return value >= 0 && value < WeaponTypeCount; }

} // namespace hf::game
