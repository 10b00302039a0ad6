#include "ScreensData.h"

#include "ScreenData.h"

namespace hf::game {

HF_CONFIG_ASSET(ScreensData) { ScreensData::DescribeFields(binder); }

void ScreensData::DescribeFields(Binder<ScreensData>& binder) { binder.Field("list", &ScreensData::list); }

} // namespace hf::game
