#pragma once
// Font asset: a TrueType file (.ttf, or the first face of a .ttc collection), either
// under content/ or a system font by absolute path (the CJK texts use
// /usr/share/fonts/truetype/wqy/wqy-microhei.ttc). Sizes are em heights in pixels.
// It measures text so labels can align it; the renderer rasterises glyphs from the
// same file data. A file that is not a font is refused with a ContentError naming it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hf {

class Assets;

class Font {
public:
    explicit Font(std::string path, std::vector<std::uint8_t> data);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    static std::shared_ptr<Font> Load(const std::filesystem::path& file);

    const std::string& Path() const { return _path; }
    // The whole file and the byte offset of the face in use, for rasterising.
    const std::vector<std::uint8_t>& FileData() const { return _data; }
    int FaceOffset() const;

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
    struct Face;
    std::string _path;
    std::vector<std::uint8_t> _data;
    std::unique_ptr<Face> _face;
};

} // namespace hf
