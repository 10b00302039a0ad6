#pragma once
// How deep two colliders' shapes overlap as their objects stand now, whatever their
// layers and whether the physics lets them touch: boxes and spheres.
namespace hf {
class Collider;
}

namespace hf::test {

// Metres of overlap (the least push that parts them); 0 or less when apart.
// Throws std::invalid_argument for a pair of shape kinds it does not measure.
float OverlapDepth(const Collider& a, const Collider& b);

} // namespace hf::test
