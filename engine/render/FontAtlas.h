#pragma once
// One font face at one pixel size, with a single-channel glyph atlas that grows
// on demand: a glyph is rasterised the first time it is asked for. The GL side
// re-uploads the atlas whenever Revision() changes.
#include "engine/render/TextLayout.h"
#include "engine/ui/TrueTypeFace.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace hf {

class FontAtlas {
public:
    struct Glyph {
        float advance = 0;
        glm::vec2 offset{0.0f};  // bitmap's bottom-left relative to the pen, pixels, y up
        glm::vec2 size{0.0f};    // bitmap size in pixels; zero for blanks
        glm::vec4 uvRect{0.0f};  // u0, v0, u1, v1 in the atlas, v down from its top row
    };

    static constexpr int InitialSide = 512;
    static constexpr int MaximumSide = 4096;

    // fontData holds a TrueType file or collection; the first face is used.
    // A font that cannot be read safely (TrueTypeCheck) makes an invalid atlas whose glyphs are blanks.
    FontAtlas(std::shared_ptr<const std::vector<std::uint8_t>> fontData, float pixelSize);
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    bool Valid() const;
    float PixelSize() const { return _pixelSize; }
    const TextLayout::Metrics& Metrics() const { return _metrics; }
    const Glyph& GlyphFor(char32_t codepoint);
    bool HasGlyph(char32_t codepoint) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }  // row 0 at the top
    std::uint32_t Revision() const { return _revision; }

private:
    Glyph Rasterise(char32_t codepoint);
    bool Reserve(int width, int height, glm::ivec2& origin);
    void Grow();

    TrueTypeFace _face;
    float _pixelSize;
    float _scale = 0;  // font units to pixels
    TextLayout::Metrics _metrics;
    std::unordered_map<char32_t, Glyph> _glyphs;
    int _width = InitialSide;
    int _height = InitialSide;
    std::vector<std::uint8_t> _pixels;
    glm::ivec2 _cursor{1, 1};  // shelf packing: next free spot and the current shelf's height
    int _shelfHeight = 0;
    std::uint32_t _revision = 1;
};

} // namespace hf
