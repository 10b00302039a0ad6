/*
 * Binds the two authored values of a screen entry: its type, written by name, and its template.
 */
#include "ScreenData.h"

#include "engine/assets/Template.h"

namespace hf::game {

HF_CONFIG_ASSET(ScreenData) { ScreenData::DescribeFields(binder); }

void ScreenData::DescribeFields(Binder<ScreenData>& binder) {
    binder.Enum("screenType", &ScreenData::screenType, ScreenTypeNames).Field("prefab", &ScreenData::prefab);
}

} // namespace hf::game
