#pragma once

namespace hf {

// Teaches content the platform's configuration assets (the local ad network's settings).
void RegisterPlatformTypes();

} // namespace hf
