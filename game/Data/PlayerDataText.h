#pragma once
// The stored text form of PlayerData: one compact JSON object, the eleven keys in
// field order. Pool entries are written as their positions in the authored level
// list and read back as the very LevelConfig objects of that list.
//
// Reading always yields a complete record: a value the text does not give, gives
// in the wrong kind or out of range keeps its construction value, and an entry that
// names no authored level is dropped, each with a warning naming the key. `intact`
// tells whether the text was taken exactly as it was.
#include <string>
#include <string_view>

#include "game/Data/PlayerData.h"

namespace hf::game {

class LevelConfigs;

class PlayerDataText {
public:
    struct ReadResult {
        PlayerData data;
        bool intact = true;
    };

    static std::string Write(const PlayerData& data, const LevelConfigs* authoredLevels);
    static ReadResult Read(std::string_view text, const LevelConfigs* authoredLevels);
};

} // namespace hf::game
