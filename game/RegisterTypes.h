#pragma once

namespace hf::game {

// Teaches content the game components and configuration assets of the game: what templates and assets may name.
void RegisterGameTypes();

} // namespace hf::game
