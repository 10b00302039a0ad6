#pragma once

namespace hf {

// Teaches content the animation components and clips of this module: what templates and assets may name.
void RegisterAnimationTypes();

} // namespace hf
