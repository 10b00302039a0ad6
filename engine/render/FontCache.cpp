#include "engine/render/FontCache.h"

#include <cmath>

namespace hf {

FontAtlas& FontCache::Get(const std::string& font, const std::shared_ptr<const std::vector<std::uint8_t>>& data,
                          float pixelSize) {
    // Sizes are rounded to whole pixels so animated sizes do not make an atlas per frame.
    int roundedSize = std::max(1, static_cast<int>(std::lround(pixelSize)));
    auto& atlas = _atlases[{font, roundedSize}];
    if (!atlas) atlas = std::make_unique<FontAtlas>(data, static_cast<float>(roundedSize));
    return *atlas;
}

} // namespace hf
