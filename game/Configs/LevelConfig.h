#pragma once
// One authored level. Shared and read-only: compare levels by identity.
#include <memory>

#include "engine/assets/ConfigAsset.h"

namespace hf {
class Template;
}

namespace hf::game {

class LevelConfig : public ConfigAsset {
public:
    static void DescribeFields(Binder<LevelConfig>& binder);
    std::shared_ptr<Template> LevelPrefab;  // the level's root template
    int LevelReward = 0;                    // not read by the game: rewards come from the tallies
    int LevelName = 0;                      // the level's number in analytics
};

} // namespace hf::game
