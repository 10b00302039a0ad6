#pragma once

namespace hf::app {

// Registers every type content can name, engine modules first, then the game's.
// Called once at start by the executable, the tests and the benchmarks.
void RegisterAllTypes();

} // namespace hf::app
