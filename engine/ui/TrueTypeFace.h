#pragma once
// The first face of a font file as the font library reads it, opened only once
// TrueTypeCheck has walked every offset the library will follow. The measuring font and
// each glyph atlas read their faces through here, so none reads a file the check
// refused, and no one else sees the library. Sizes are font units unless named pixels.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hf {

class TrueTypeFace {
public:
    static constexpr char32_t MaxCodepoint = 0x10FFFF;

    struct VerticalMetrics {
        int ascent = 0, descent = 0, lineGap = 0;  // descent below the baseline, negative
    };
    struct GlyphBox {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels from the pen, y down
    };

    // Opens the bytes, or leaves the face closed with Problem() saying why.
    explicit TrueTypeFace(std::shared_ptr<const std::vector<std::uint8_t>> data);
    ~TrueTypeFace();
    TrueTypeFace(const TrueTypeFace&) = delete;
    TrueTypeFace& operator=(const TrueTypeFace&) = delete;

    bool IsOpen() const { return _problem.empty(); }
    const std::string& Problem() const { return _problem; }

    // The glyph drawn for a character: 0 (the missing glyph) past Unicode (negative to the
    // library) or where the font maps past its own glyphs, which would be read outside its
    // tables. Every other call takes glyphs from here.
    int GlyphIndex(char32_t codepoint) const;

    VerticalMetrics Metrics() const;
    int Advance(int glyph) const;
    int Kerning(int glyph, int next) const;  // from the checked kern table only
    float ScaleForEm(float pixels) const;      // font units to pixels for an em of `pixels`
    float ScaleForHeight(float pixels) const;  // for ascent to descent of `pixels`
    GlyphBox BitmapBox(int glyph, float scale) const;
    // Renders the glyph into a `width` by `height` window of an 8-bit image `stride` wide.
    void Rasterise(int glyph, float scale, std::uint8_t* pixels, int width, int height, int stride) const;

private:
    struct Library;
    std::shared_ptr<const std::vector<std::uint8_t>> _data;  // the library reads it in place
    std::unique_ptr<Library> _library;
    std::string _problem;
};

} // namespace hf
