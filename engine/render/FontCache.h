#pragma once
// Atlases by font and pixel size, rasterised from the bytes the Font asset read and
// checked, so the renderer never reads a font file of its own. A font without data
// yields an invalid atlas.
#include "engine/render/FontAtlas.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace hf {

class FontCache {
public:
    // `font` names the font (its asset path); the first call for it gives the data.
    FontAtlas& Get(const std::string& font, const std::shared_ptr<const std::vector<std::uint8_t>>& data, float pixelSize);
    std::size_t AtlasCount() const { return _atlases.size(); }

private:
    std::map<std::pair<std::string, int>, std::unique_ptr<FontAtlas>> _atlases;
};

} // namespace hf
