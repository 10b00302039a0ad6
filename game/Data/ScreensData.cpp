/*
 * Binds the private screen list to the content key "list".
 */
#include "game/Data/ScreensData.h"

#include "game/Data/ScreenData.h"

namespace hf::game {

void ScreensData::DescribeFields(Binder<ScreensData>& binder) { binder.Field("list", &ScreensData::list); }

} // namespace hf::game
