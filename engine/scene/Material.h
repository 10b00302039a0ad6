#pragma once
// Surface look shared by renderers, an asset loaded from JSON:
//   {"color": [r, g, b, a], "emission": [r, g, b], "unlit": false}
// every field optional. A renderer changes its own copy, never the shared asset.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/MathUtil.h"

namespace hf {

class Assets;

class Material {
public:
    std::string name;  // path under content/, empty for a material made in code
    Color color;
    std::optional<Color> emission;
    bool unlit = false;

    // White, lit: what a renderer without a material shows.
    static const Material& Default();

    // The asset database's loader (registered by the module's RegisterTypes).
    static std::shared_ptr<Material> LoadAsset(const std::filesystem::path& file, const std::string& path, Assets& assets);
};

} // namespace hf
