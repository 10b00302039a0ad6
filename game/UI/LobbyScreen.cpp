#include "game/UI/LobbyScreen.h"

namespace hf::game {

} // namespace hf::game
