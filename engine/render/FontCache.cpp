/*
 * Hands out one atlas per font file and whole-pixel size, made on first use. Load keeps each
 * file's bytes, so all sizes of a font share them; a failed read is stored as null and is neither
 * tried nor logged again.
 */
#include "engine/render/FontCache.h"

#include "engine/core/Log.h"

#include <cmath>
#include <fstream>
#include <iterator>

namespace hf {

FontAtlas& FontCache::Get(const std::string& fontFile, float pixelSize) {
    // Sizes are rounded to whole pixels so animated sizes do not make an atlas per frame.
    int roundedSize = std::max(1, static_cast<int>(std::lround(pixelSize)));
    // Sizes 23.6 and 24.4 both land on key 24. A new key starts as a null pointer, which the next
    // line takes as not built yet.
    auto& atlas = _atlases[{fontFile, roundedSize}];
    if (!atlas) atlas = std::make_unique<FontAtlas>(Load(fontFile), static_cast<float>(roundedSize));
    return *atlas;
}

std::shared_ptr<const std::vector<std::uint8_t>> FontCache::Load(const std::string& fontFile) {
    auto found = _files.find(fontFile);
    if (found != _files.end()) return found->second;
    std::ifstream in(fontFile, std::ios::binary);
    std::shared_ptr<const std::vector<std::uint8_t>> data;
    if (in) {
        data = std::make_shared<const std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(in),
                                                                 std::istreambuf_iterator<char>());
    }
    if (!data || data->empty()) {
        Log::Error("font '" + fontFile + "' cannot be read; its text is not drawn");
        data.reset();
    }
    _files[fontFile] = data;
    return data;
}

} // namespace hf
