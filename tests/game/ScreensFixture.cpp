/*
 * Describes the probe screen's fields as those of its base screen.
 */
#include "ScreensFixture.h"

namespace hf::game::test {

HF_COMPONENT(ProbeScreen) { BaseScreen::DescribeFields(binder); }

} // namespace hf::game::test
