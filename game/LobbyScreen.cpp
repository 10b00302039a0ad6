#include "LobbyScreen.h"

namespace hf::game {

HF_COMPONENT(LobbyScreen) { BaseScreen::DescribeFields(binder); }

} // namespace hf::game
