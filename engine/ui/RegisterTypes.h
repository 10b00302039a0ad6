#pragma once

namespace hf {

// Teaches content the UI components, sprites and fonts of this module: what templates and assets may name.
void RegisterUiTypes();

} // namespace hf
