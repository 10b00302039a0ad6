#pragma once
// The authored level list in play order. Positions from 3 on form the random pool.
#include <memory>
#include <vector>

#include "engine/assets/ConfigAsset.h"

namespace hf::game {

class LevelConfig;

class LevelConfigs : public ConfigAsset {
public:
    static void DescribeFields(Binder<LevelConfigs>& binder);
    std::vector<std::shared_ptr<LevelConfig>> levels;

    // Position of that very level in the list, or -1.
    int IndexOf(const LevelConfig* level) const;
};

} // namespace hf::game
