/*
 * Binds a screen entry's private fields to content keys, with ScreenTypeNames supplying the type's
 * names.
 */
#include "game/Data/ScreenData.h"

#include "engine/assets/Template.h"

namespace hf::game {

void ScreenData::DescribeFields(Binder<ScreenData>& binder) {
    binder.Enum("screenType", &ScreenData::screenType, ScreenTypeNames).Field("prefab", &ScreenData::prefab);
}

} // namespace hf::game
