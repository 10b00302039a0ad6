#pragma once

namespace hf {

// Teaches content the bodies, colliders and joints of this module: what templates and assets may name.
void RegisterPhysicsTypes();

} // namespace hf
