/*
 * Binds the level list to content and finds a level by pointer, not by value; null gives -1 even
 * when the list holds empty entries.
 */
#include "game/Configs/LevelConfigs.h"

#include "game/Configs/LevelConfig.h"

namespace hf::game {

void LevelConfigs::DescribeFields(Binder<LevelConfigs>& binder) { binder.Field("levels", &LevelConfigs::levels); }

int LevelConfigs::IndexOf(const LevelConfig* level) const {
    if (!level) return -1;
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].get() == level) return static_cast<int>(i);
    return -1;
}

} // namespace hf::game
