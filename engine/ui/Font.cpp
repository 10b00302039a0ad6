/*
 * Turns a font asset into something that can measure text. LoadAsset resolves the asset path to a
 * font path, reads the bytes and hands them to the constructor, which opens the face and keeps its
 * vertical metrics. The measuring methods add up whole font units and multiply by the face's scale
 * for the em size at the end.
 */
#include "engine/ui/Font.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetFile.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/JsonFile.h"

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
    // One level of indirection is the limit, so descriptors can't chain or point at each other in
    // a loop.
    if (std::filesystem::path(named).extension() == ".json")
        throw ContentError(path, "font", "file", "'" + named + "' is a descriptor, not a font file");
    return std::filesystem::path(named).lexically_normal().generic_string();
}

} // namespace

std::shared_ptr<Font> Font::LoadAsset(const std::filesystem::path& file, const std::string& path, Assets& assets) {
    const std::string fontPath = FontPathOf(file, path);
    const std::string bytes = AssetFile::ReadContent(assets.FileOf(fontPath), fontPath, AssetFile::FontBytes);
    // The font carries the resolved path, so Path() gives the font file even when the asset was a
    // descriptor.
    return std::make_shared<Font>(fontPath, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

// Members initialise in the header's declaration order, and _face is built from _data, so _data
// must stay declared first.
Font::Font(std::string path, std::vector<std::uint8_t> data)
    : _path(std::move(path)), _data(std::make_shared<const std::vector<std::uint8_t>>(std::move(data))), _face(_data) {
    if (!_face.IsOpen()) throw ContentError(_path + ": not a font the game can read: " + _face.Problem());
    _metrics = _face.Metrics();
}

float Font::Ascent(float size) const { return static_cast<float>(_metrics.ascent) * _face.ScaleForEm(size); }

float Font::Descent(float size) const { return static_cast<float>(-_metrics.descent) * _face.ScaleForEm(size); }

// Descent counts as negative below the baseline, so subtracting it adds height: ascent 800,
// descent -200 and gap 90 make 1090 units.
float Font::LineHeight(float size) const {
    return static_cast<float>(_metrics.ascent - _metrics.descent + _metrics.lineGap) * _face.ScaleForEm(size);
}

// Index 0 is the TrueType glyph for missing characters.
bool Font::HasGlyph(char32_t code) const { return _face.GlyphIndex(code) != 0; }

float Font::Advance(char32_t code, char32_t next, float size) const {
    const int glyph = _face.GlyphIndex(code);
    int advance = _face.Advance(glyph);
    if (next) advance += _face.Kerning(glyph, _face.GlyphIndex(next));
    return static_cast<float>(advance) * _face.ScaleForEm(size);
}

float Font::TextWidth(std::u32string_view text, float size) const {
    float width = 0;
    // The last character passes 0 as its successor and so gets no kerning; empty text measures 0.
    for (std::size_t i = 0; i < text.size(); ++i) width += Advance(text[i], i + 1 < text.size() ? text[i + 1] : 0, size);
    return width;
}

} // namespace hf
