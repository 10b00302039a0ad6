/*
 * Binds the ordered entries from which ScreensController builds its screens.
 */
#include "game/ScreensData.h"

#include "game/ScreenData.h"

namespace hf::game {

void ScreensData::DescribeFields(Binder<ScreensData>& binder) { binder.Field("list", &ScreensData::list); }

} // namespace hf::game
