#pragma once

namespace hf {

// Teaches content the types of this module: what templates and assets may name.
void RegisterPlatformTypes();

} // namespace hf
