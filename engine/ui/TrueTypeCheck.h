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

struct stbtt_fontinfo;

namespace hf {

class TrueTypeCheck {
public:
    // A composite glyph expanded further than this many points is refused.
    static constexpr std::size_t MaxGlyphPoints = 1u << 16;
    static constexpr int MaxCompositeDepth = 16;

    // "" for a font the library may read; else what is wrong with it.
    static std::string Problem(const std::uint8_t* data, std::size_t size);
    // The glyph the library draws for a character of a checked font: 0 (the missing glyph)
    // past Unicode (negative to the library) or where the font maps past its own glyphs,
    // which would be read outside its tables.
    static int GlyphIndex(const stbtt_fontinfo& info, char32_t codepoint);
    static constexpr char32_t MaxCodepoint = 0x10FFFF;
};

} // namespace hf
