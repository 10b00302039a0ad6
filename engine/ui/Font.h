#pragma once
// Font asset: a TrueType file (.ttf, or the first face of a .ttc collection) under
// content/, named directly or through a descriptor {"file": "fonts/x.ttc"} whose path
// is under content/ like every asset path (the shipped fonts and their licences live in
// content/fonts/). Sizes are em heights in pixels. It measures text so labels can align
// it; the renderer rasterises glyphs from the very same bytes. A file that is not a
// font the library can read safely (TrueTypeCheck) is refused with a ContentError naming it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/TrueTypeFace.h"

namespace hf {

class Assets;

class Font {
public:
    // Throws ContentError naming `path` unless the bytes are a sound font.
    explicit Font(std::string path, std::vector<std::uint8_t> data);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Path() const { return _path; }
    // The whole checked file, which the renderer rasterises from.
    const std::shared_ptr<const std::vector<std::uint8_t>>& FileData() const { return _data; }

    float Ascent(float size) const;   // above the baseline, positive
    float Descent(float size) const;  // below the baseline, positive
    float LineHeight(float size) const;
    bool HasGlyph(char32_t code) const;
    // Pen advance from `code` to `next` (0: none), kerning included.
    float Advance(char32_t code, char32_t next, float size) const;
    float TextWidth(std::u32string_view text, float size) const;

    // The asset database's loader (registered by the module's RegisterTypes).
    static std::shared_ptr<Font> LoadAsset(const std::filesystem::path& file, const std::string& path, Assets& assets);

private:
    std::string _path;
    std::shared_ptr<const std::vector<std::uint8_t>> _data;
    TrueTypeFace _face;
    TrueTypeFace::VerticalMetrics _metrics;
};

} // namespace hf
