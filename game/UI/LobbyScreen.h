#pragma once
// The lobby shown at start; what it shows is authored content.
#include "game/UI/BaseScreen.h"

namespace hf::game {

class LobbyScreen : public BaseScreen {};

} // namespace hf::game
