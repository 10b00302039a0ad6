#pragma once

namespace hf {

// Teaches content the ragdoll components of this module: what templates and assets may name.
void RegisterRagdollTypes();

} // namespace hf
