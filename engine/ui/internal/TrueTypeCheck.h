#pragma once
// The font library reads a font's tables where the file says they are, without asking
// whether the file reaches that far. Before a font's bytes go to it, this walks every
// offset and count the library will follow (table directory, character map, metrics,
// glyph locations, each glyph's outline and the components of composite glyphs, the
// kerning pairs) and says what is wrong, so a truncated or hostile file is refused
// instead of read out of bounds. Only TrueType outlines (the first face of a
// collection) are accepted; the library's GPOS reader is never used (kerning comes from
// the kern table alone), since nothing here checks that table.
#include <cstddef>
#include <cstdint>
#include <string>

namespace hf {

class TrueTypeCheck {
public:
    // A composite glyph expanded further than this many points is refused.
    static constexpr std::size_t MaxGlyphPoints = 1u << 16;
    static constexpr int MaxCompositeDepth = 16;

    // "" for a font the library may read; else what is wrong with it.
    static std::string Problem(const std::uint8_t* data, std::size_t size);
};

} // namespace hf
