/*
 * Turns font files into faces that text can be measured with. Load reads the whole file into
 * memory and the constructor parses its first face; the measuring methods then scale font units to
 * pixels by the same em-based factor, so ascent, descent, line height and advances agree with each
 * other. LoadAsset resolves a possible JSON descriptor first and then goes through Load.
 */
#include <stb_truetype.h>

#include "engine/ui/Font.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/JsonFile.h"

namespace hf {
namespace {

// A font asset is either a font file under content/ or a small descriptor
// {"file": "/usr/share/fonts/..."} naming an installed system font, so content can
// use the CJK font the project installs without copying it.
std::filesystem::path FontFileOf(const std::filesystem::path& file, const std::string& path) {
    if (file.extension() != ".json") return file;
    const nlohmann::json descriptor = JsonFile::Read(file, path);
    if (!descriptor.is_object() || !descriptor.contains("file") || !descriptor["file"].is_string())
        throw ContentError(path, "font", "file", "expected {\"file\": \"path of a font\"}");
    // Returned as written, not joined to the descriptor's folder, so a relative path resolves
    // against the working directory.
    return descriptor["file"].get<std::string>();
}

} // namespace

std::shared_ptr<Font> Font::LoadAsset(const std::filesystem::path& file, const std::string& path, Assets&) {
    return Font::Load(FontFileOf(file, path));
}

struct Font::Face {
    stbtt_fontinfo info{};
    int offset = 0;
    int ascent = 0, descent = 0, lineGap = 0;  // font units
};

// stbtt_InitFont keeps a pointer into _data instead of copying it, so the bytes must stay
// unchanged and in place as long as the face is used.
Font::Font(std::string path, std::vector<std::uint8_t> data)
    : _path(std::move(path)), _data(std::move(data)), _face(std::make_unique<Face>()) {
    _face->offset = stbtt_GetFontOffsetForIndex(_data.data(), 0);
    if (_face->offset < 0 || !stbtt_InitFont(&_face->info, _data.data(), _face->offset))
        throw ContentError(_path + ": not a TrueType font");
    stbtt_GetFontVMetrics(&_face->info, &_face->ascent, &_face->descent, &_face->lineGap);
}

Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string() + ": cannot be read");
    std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // stb_truetype is given no data length, so a file too short for a font header, an empty one
    // included, has to be refused before parsing.
    if (data.size() < 12) throw ContentError(file.string() + ": not a TrueType font");
    return std::make_shared<Font>(file.string(), std::move(data));
}

int Font::FaceOffset() const { return _face->offset; }

float Font::Ascent(float size) const { return static_cast<float>(_face->ascent) * stbtt_ScaleForMappingEmToPixels(&_face->info, size); }

// Font files normally store the descent as a negative number; the sign is flipped to give a
// distance.
float Font::Descent(float size) const { return static_cast<float>(-_face->descent) * stbtt_ScaleForMappingEmToPixels(&_face->info, size); }

// With ascent 800, descent -200, gap 100 and an em of 1000 units, size 36 gives 1100 * 0.036 =
// 39.6 pixels.
float Font::LineHeight(float size) const {
    return static_cast<float>(_face->ascent - _face->descent + _face->lineGap) * stbtt_ScaleForMappingEmToPixels(&_face->info, size);
}

// Glyph index 0 is the font's missing-glyph entry.
bool Font::HasGlyph(char32_t code) const { return stbtt_FindGlyphIndex(&_face->info, static_cast<int>(code)) != 0; }

float Font::Advance(char32_t code, char32_t next, float size) const {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&_face->info, static_cast<int>(code), &advance, &bearing);
    if (next) advance += stbtt_GetCodepointKernAdvance(&_face->info, static_cast<int>(code), static_cast<int>(next));
    return static_cast<float>(advance) * stbtt_ScaleForMappingEmToPixels(&_face->info, size);
}

// Each character is kerned against its successor and the last one against nothing: "AV" is A's
// advance plus the A-V kerning plus V's advance. Empty text gives 0.
float Font::TextWidth(std::u32string_view text, float size) const {
    float width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) width += Advance(text[i], i + 1 < text.size() ? text[i + 1] : 0, size);
    return width;
}

} // namespace hf
