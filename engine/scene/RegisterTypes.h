#pragma once

namespace hf {

// Teaches content the renderers, cameras and materials of this module: what templates and assets may name.
void RegisterSceneTypes();

} // namespace hf
