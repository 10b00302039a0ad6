#pragma once

namespace hf {

// Teaches content the templates and configuration assets of this module: what templates and assets may name.
void RegisterAssetTypes();

} // namespace hf
