#pragma once
// Atlases by font file and pixel size; each file is read once and shared.
// A file that cannot be read is reported once and yields an invalid atlas.
#include "engine/render/FontAtlas.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace hf {

class FontCache {
public:
    FontAtlas& Get(const std::string& fontFile, float pixelSize);
    std::size_t AtlasCount() const { return _atlases.size(); }

private:
    std::shared_ptr<const std::vector<std::uint8_t>> Load(const std::string& fontFile);

    std::map<std::string, std::shared_ptr<const std::vector<std::uint8_t>>> _files;
    std::map<std::pair<std::string, int>, std::unique_ptr<FontAtlas>> _atlases;
};

} // namespace hf
