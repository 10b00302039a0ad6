/*
 * Keeps the font library's handle behind a face that is open or closed for good once the
 * constructor ends. The check runs first and the library's own setup second, and the first failure
 * stays in _problem. The queries test IsOpen() before touching the handle and give zeros on a
 * closed face.
 */
#include "engine/ui/TrueTypeFace.h"

#include <stb_truetype.h>

#include "engine/ui/internal/TrueTypeCheck.h"

namespace hf {

struct TrueTypeFace::Library {
    stbtt_fontinfo info{};
};

TrueTypeFace::TrueTypeFace(std::shared_ptr<const std::vector<std::uint8_t>> data)
    : _data(std::move(data)), _library(std::make_unique<Library>()) {
    _problem = _data ? TrueTypeCheck::Problem(_data->data(), _data->size()) : "no font data";
    if (!_problem.empty()) return;
    // A plain font file has its only face at offset 0, a collection gives the offset of its first
    // member, and a negative value means the bytes are neither.
    const int offset = stbtt_GetFontOffsetForIndex(_data->data(), 0);
    if (offset < 0 || !stbtt_InitFont(&_library->info, _data->data(), offset)) {
        _problem = "not a TrueType font";
        return;
    }
    _library->info.gpos = 0;  // nothing checks the GPOS table, so kerning comes from kern alone
}

// Defaulted here because unique_ptr needs the complete Library to delete it, and the header only
// declares that type.
TrueTypeFace::~TrueTypeFace() = default;

int TrueTypeFace::GlyphIndex(char32_t codepoint) const {
    if (!IsOpen() || codepoint > MaxCodepoint) return 0;
    const int index = stbtt_FindGlyphIndex(&_library->info, static_cast<int>(codepoint));
    // With 100 glyphs the valid indices are 0 to 99, so a character mapped to 100 gets glyph 0.
    return index < _library->info.numGlyphs ? index : 0;
}

TrueTypeFace::VerticalMetrics TrueTypeFace::Metrics() const {
    VerticalMetrics metrics;
    if (IsOpen()) stbtt_GetFontVMetrics(&_library->info, &metrics.ascent, &metrics.descent, &metrics.lineGap);
    return metrics;
}

int TrueTypeFace::Advance(int glyph) const {
    int advance = 0, bearing = 0;
    if (IsOpen()) stbtt_GetGlyphHMetrics(&_library->info, glyph, &advance, &bearing);
    return advance;
}

int TrueTypeFace::Kerning(int glyph, int next) const {
    return IsOpen() ? stbtt_GetGlyphKernAdvance(&_library->info, glyph, next) : 0;
}

float TrueTypeFace::ScaleForEm(float pixels) const {
    return IsOpen() ? stbtt_ScaleForMappingEmToPixels(&_library->info, pixels) : 0.0f;
}

float TrueTypeFace::ScaleForHeight(float pixels) const {
    return IsOpen() ? stbtt_ScaleForPixelHeight(&_library->info, pixels) : 0.0f;
}

TrueTypeFace::GlyphBox TrueTypeFace::BitmapBox(int glyph, float scale) const {
    GlyphBox box;
    if (IsOpen()) stbtt_GetGlyphBitmapBox(&_library->info, glyph, scale, scale, &box.x0, &box.y0, &box.x1, &box.y1);
    return box;
}

// `stride` steps from row to row while `width` and `height` bound what is written, so `pixels` may
// point into the middle of a larger image. A closed face leaves the pixels as they were.
void TrueTypeFace::Rasterise(int glyph, float scale, std::uint8_t* pixels, int width, int height, int stride) const {
    if (IsOpen()) stbtt_MakeGlyphBitmap(&_library->info, pixels, width, height, stride, scale, scale, glyph);
}

} // namespace hf
