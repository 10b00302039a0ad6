// A content folder with a scene that names a font, a picture and a sound: the first
// byte of the input picks which of the three files the rest of it replaces. Whatever
// the bytes, the scene either loads and builds (and its text measures and rasterises)
// or is refused with a ContentError; any other exception or a crash is a finding.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/RegisterTypes.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/FontAtlas.h"
#include "engine/ui/Font.h"

namespace {

constexpr const char* Scene = R"({"name": "Scene", "children": [
  {"name": "Text", "components": [{"type": "RectTransform"},
    {"type": "Label", "fields": {"text": "Level 7 关卡 é", "font": "fonts/Fuzz.json", "fontSize": 40}}]},
  {"name": "Picture", "components": [{"type": "RectTransform"}, {"type": "Image", "fields": {"sprite": "sprites/Fuzz.png"}}]},
  {"name": "Sound", "components": [{"type": "AudioSource", "fields": {"clip": "sounds/Fuzz.wav"}}]}]})";

// The files the input may replace, in the order of its first byte, with the sound
// content each starts from again.
constexpr const char* Files[] = {"fonts/Fuzz.ttf", "sprites/Fuzz.png", "sounds/Fuzz.wav"};
constexpr const char* Sound[] = {"fonts/DejaVuSans-Bold.ttf", "sprites/ui/arrow.png", "sounds/props/GlassShard1.wav"};

const std::filesystem::path& Root() {
    static const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("hiltfall-fuzz-assets-" + std::to_string(::getpid()));
    return root;
}

void Write(const std::string& path, const char* data, std::size_t size) {
    std::filesystem::create_directories((Root() / path).parent_path());
    std::ofstream(Root() / path, std::ios::binary | std::ios::trunc).write(data, static_cast<std::streamsize>(size));
}

std::string Shipped(const char* path) {
    std::ifstream in(std::filesystem::path(HILTFALL_SOURCE_CONTENT) / path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Restore(std::size_t file) {
    static const std::string sound[] = {Shipped(Sound[0]), Shipped(Sound[1]), Shipped(Sound[2])};
    Write(Files[file], sound[file].data(), sound[file].size());
}

// What the renderer does with a loaded font: an atlas from its checked bytes.
void Rasterise(const hf::Font& font) {
    hf::FontAtlas atlas(font.FileData(), 24);
    for (char32_t c : std::u32string(U"Ag关é\uFFFD\U0010FFFF")) atlas.GlyphFor(c);
    (void)font.TextWidth(U"Ag关é", 24);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    hf::Log::SetSink([](hf::LogLevel, std::string_view) {});
    hf::app::RegisterAllTypes();
    Write("scenes/Scene.json", Scene, std::char_traits<char>::length(Scene));
    const std::string descriptor = R"({"file": "fonts/Fuzz.ttf"})";
    Write("fonts/Fuzz.json", descriptor.data(), descriptor.size());
    for (std::size_t file = 0; file < std::size(Files); ++file) Restore(file);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t file = data[0] % std::size(Files);
    Write(Files[file], reinterpret_cast<const char*>(data + 1), size - 1);
    {
        hf::World world;
        hf::Assets& assets = world.GetSystem<hf::Assets>();
        assets.SetRoot(Root());
        try {
            if (const auto scene = assets.Load<hf::Template>("scenes/Scene.json")) world.Instantiate(*scene);
            if (const auto font = assets.Load<hf::Font>("fonts/Fuzz.json")) Rasterise(*font);
        } catch (const hf::ContentError&) {
        }
    }
    Restore(file);
    return 0;
}
