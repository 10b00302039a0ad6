#include <stb_truetype.h>

#include "engine/ui/Font.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetFile.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/JsonFile.h"
#include "engine/ui/TrueTypeCheck.h"

namespace hf {
namespace {

// A font asset is either a font file or a small descriptor {"file": "fonts/x.ttc"}
// naming one by its path under content/, so several assets can share one large file.
std::string FontPathOf(const std::filesystem::path& file, const std::string& path) {
    if (file.extension() != ".json") return path;
    const nlohmann::json descriptor = JsonFile::Read(file, path);
    if (!descriptor.is_object() || !descriptor.contains("file") || !descriptor["file"].is_string())
        throw ContentError(path, "font", "file", "expected {\"file\": \"path of a font under content/\"}");
    const std::string named = descriptor["file"].get<std::string>();
    if (Assets::LeavesRoot(named))
        throw ContentError(path, "font", "file", "'" + named + "' leaves the content folder; refused");
    if (std::filesystem::path(named).extension() == ".json")
        throw ContentError(path, "font", "file", "'" + named + "' is a descriptor, not a font file");
    return std::filesystem::path(named).lexically_normal().generic_string();
}

} // namespace

std::shared_ptr<Font> Font::LoadAsset(const std::filesystem::path& file, const std::string& path, Assets& assets) {
    const std::string fontPath = FontPathOf(file, path);
    const std::string bytes = AssetFile::ReadContent(assets.FileOf(fontPath), fontPath, AssetFile::FontBytes);
    return std::make_shared<Font>(fontPath, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

struct Font::Face {
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;  // font units
};

Font::Font(std::string path, std::vector<std::uint8_t> data)
    : _path(std::move(path)), _data(std::make_shared<const std::vector<std::uint8_t>>(std::move(data))),
      _face(std::make_unique<Face>()) {
    if (const std::string problem = TrueTypeCheck::Problem(_data->data(), _data->size()); !problem.empty())
        throw ContentError(_path + ": not a font the game can read: " + problem);
    const int offset = stbtt_GetFontOffsetForIndex(_data->data(), 0);
    if (offset < 0 || !stbtt_InitFont(&_face->info, _data->data(), offset))
        throw ContentError(_path + ": not a TrueType font");
    _face->info.gpos = 0;  // kerning from the checked kern table only
    stbtt_GetFontVMetrics(&_face->info, &_face->ascent, &_face->descent, &_face->lineGap);
}

Font::~Font() = default;

float Font::Ascent(float size) const { return static_cast<float>(_face->ascent) * stbtt_ScaleForMappingEmToPixels(&_face->info, size); }

float Font::Descent(float size) const { return static_cast<float>(-_face->descent) * stbtt_ScaleForMappingEmToPixels(&_face->info, size); }

float Font::LineHeight(float size) const {
    return static_cast<float>(_face->ascent - _face->descent + _face->lineGap) * stbtt_ScaleForMappingEmToPixels(&_face->info, size);
}

bool Font::HasGlyph(char32_t code) const { return TrueTypeCheck::GlyphIndex(_face->info, code) != 0; }

float Font::Advance(char32_t code, char32_t next, float size) const {
    const int glyph = TrueTypeCheck::GlyphIndex(_face->info, code);
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&_face->info, glyph, &advance, &bearing);
    if (next) advance += stbtt_GetGlyphKernAdvance(&_face->info, glyph, TrueTypeCheck::GlyphIndex(_face->info, next));
    return static_cast<float>(advance) * stbtt_ScaleForMappingEmToPixels(&_face->info, size);
}

float Font::TextWidth(std::u32string_view text, float size) const {
    float width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) width += Advance(text[i], i + 1 < text.size() ? text[i + 1] : 0, size);
    return width;
}

} // namespace hf
