#include "engine/render/FontAtlas.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace hf {

FontAtlas::FontAtlas(std::shared_ptr<const std::vector<std::uint8_t>> fontData, float pixelSize)
    : _face(std::move(fontData)), _pixelSize(std::max(pixelSize, 1.0f)), _pixels(static_cast<std::size_t>(_width) * _height, 0) {
    if (!_face.IsOpen()) return;
    _scale = _face.ScaleForHeight(_pixelSize);
    const TrueTypeFace::VerticalMetrics metrics = _face.Metrics();
    _metrics = {metrics.ascent * _scale, metrics.descent * _scale, metrics.lineGap * _scale};
}

bool FontAtlas::Valid() const { return _face.IsOpen(); }

bool FontAtlas::HasGlyph(char32_t codepoint) const { return _face.GlyphIndex(codepoint) != 0; }

const FontAtlas::Glyph& FontAtlas::GlyphFor(char32_t codepoint) {
    auto found = _glyphs.find(codepoint);
    if (found != _glyphs.end()) return found->second;
    // Rasterise finishes before the insert, so a Grow inside it rescales only the older glyphs,
    // while the new one is already measured against the new sides. Blanks are cached too, so a
    // glyph that found no room is not tried again.
    return _glyphs.emplace(codepoint, Rasterise(codepoint)).first->second;
}

FontAtlas::Glyph FontAtlas::Rasterise(char32_t codepoint) {
    Glyph glyph;
    if (!_face.IsOpen()) return glyph;
    const int index = _face.GlyphIndex(codepoint);
    glyph.advance = _face.Advance(index) * _scale;
    const auto [x0, y0, x1, y1] = _face.BitmapBox(index, _scale);
    const int w = x1 - x0, h = y1 - y0;
    glm::ivec2 origin;
    if (w <= 0 || h <= 0 || !Reserve(w, h, origin)) return glyph;
    _face.Rasterise(index, _scale, &_pixels[static_cast<std::size_t>(origin.y) * _width + origin.x], w, h, _width);
    // The face's box has y down from the baseline; ours is y up.
    glyph.offset = {static_cast<float>(x0), static_cast<float>(-y1)};
    glyph.size = {static_cast<float>(w), static_cast<float>(h)};
    glyph.uvRect = {static_cast<float>(origin.x) / _width, static_cast<float>(origin.y) / _height,
                    static_cast<float>(origin.x + w) / _width, static_cast<float>(origin.y + h) / _height};
    ++_revision;
    return glyph;
}

bool FontAtlas::Reserve(int width, int height, glm::ivec2& origin) {
    constexpr int padding = 1;
    // Each turn tries the current shelf, then a new one below it, and grows the atlas if neither
    // fits.
    while (true) {
        if (_cursor.x + width + padding > _width) {
            _cursor = {padding, _cursor.y + _shelfHeight + padding};
            _shelfHeight = 0;
        }
        // The width test catches a glyph too wide even for an empty row.
        if (_cursor.y + height + padding <= _height && width + 2 * padding <= _width) break;
        if (_width >= MaximumSide && _height >= MaximumSide) {
            Log::Warning("font atlas is full; glyph left blank");
            return false;
        }
        Grow();
    }
    origin = _cursor;
    // The gap keeps texture filtering from mixing in the neighbouring glyph.
    _cursor.x += width + padding;
    _shelfHeight = std::max(_shelfHeight, height);
    return true;
}

// Doubles the height first (keeps every packed row where it is), then the width.
void FontAtlas::Grow() {
    // From 512 by 512 the height reaches 4096 in three steps before the width first doubles.
    int newWidth = _height >= MaximumSide ? _width * 2 : _width;
    int newHeight = std::min(_height * 2, MaximumSide);
    std::vector<std::uint8_t> grown(static_cast<std::size_t>(newWidth) * newHeight, 0);
    for (int row = 0; row < _height; ++row) {
        std::copy_n(&_pixels[static_cast<std::size_t>(row) * _width], _width,
                    &grown[static_cast<std::size_t>(row) * newWidth]);
    }
    float uScale = static_cast<float>(_width) / newWidth, vScale = static_cast<float>(_height) / newHeight;
    // Uv values are fractions of the sides: row 256 is v 0.5 at height 512 but 0.25 at 1024.
    for (auto& [codepoint, glyph] : _glyphs) glyph.uvRect *= glm::vec4(uScale, vScale, uScale, vScale);
    _pixels = std::move(grown);
    _width = newWidth;
    _height = newHeight;
    ++_revision;
}

} // namespace hf
