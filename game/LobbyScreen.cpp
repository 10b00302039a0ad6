#include "game/LobbyScreen.h"

namespace hf::game {

} // namespace hf::game
