#pragma once
// Every full-screen screen of the interface, by the number content stores.
#include <iterator>

namespace hf::game {

enum class ScreenType { Undefined = 0, Lobby = 1, InGame = 2, Win = 3, Fail = 4, Shop = 5, RateUs = 6, PopUp = 7 };

// Content names, indexed by the enumeration's value.
inline constexpr const char* ScreenTypeNames[] = {"Undefined", "Lobby", "InGame", "Win", "Fail", "Shop", "RateUs", "PopUp"};

inline const char* ScreenTypeName(ScreenType type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < static_cast<int>(std::size(ScreenTypeNames)) ? ScreenTypeNames[index] : "unknown";
}

} // namespace hf::game
