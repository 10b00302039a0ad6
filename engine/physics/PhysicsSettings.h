#pragma once
// Physics layers 0-31 and which pairs of them collide.
//
// Project settings file (content/settings/Physics.json):
//   {
//     "gravity": [0, -9.81, 0],                       optional
//     "layers": { "Ground": 7, "Walls": 8, ... },     names for layer numbers 0-31
//     "ignore": [ ["Ground", "Walls"], [3, 3], ... ]  pairs that do not collide (names or numbers)
//   }
// Every pair collides unless listed under "ignore".
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/MathUtil.h"

namespace hf {

class PhysicsSettings {
public:
    static constexpr int LayerCount = 32;
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;

    Vec3 gravity{0, -9.81f, 0};

    bool Collides(int layerA, int layerB) const;
    void SetCollides(int layerA, int layerB, bool collides);
    // Bit n set when layer n collides with `layer`.
    std::uint32_t CollisionMask(int layer) const;

    const std::string& LayerName(int layer) const;
    // Layer number of a name, or -1.
    int LayerByName(const std::string& name) const;
    void SetLayerName(int layer, std::string name);

    // Reads a settings file; throws ContentError naming the file and the field.
    static PhysicsSettings Load(const std::string& path);
    static PhysicsSettings Parse(const std::string& text, const std::string& fileName);

private:
    static void CheckLayer(int layer);

    std::array<std::uint32_t, LayerCount> _masks = DefaultMasks();
    std::array<std::string, LayerCount> _names{};

    static std::array<std::uint32_t, LayerCount> DefaultMasks();
};

} // namespace hf
