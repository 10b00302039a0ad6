#pragma once
// Sprite asset: a PNG under content/, decoded to 8-bit RGBA, rows from the top.
// Loaded through Assets (Load<Sprite>("sprites/x.png")); a file that is not a
// readable PNG, or is too large, is refused with a ContentError naming it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MathUtil.h"

namespace hf {

class Assets;

class Sprite {
public:
    Sprite(std::string path, int width, int height, std::vector<std::uint8_t> rgba);

    // A PNG file's bytes; `path` names it in a refusal. Larger than
    // AssetFile::MaxImageSide on a side is refused before it is decoded.
    static std::shared_ptr<Sprite> Decode(const std::string& bytes, const std::string& path);

    const std::string& Path() const { return _path; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 PixelSize() const { return Vec2(_width, _height); }
    const std::vector<std::uint8_t>& Pixels() const { return _rgba; }

    // The asset database's loader (registered by the module's RegisterTypes).
    static std::shared_ptr<Sprite> LoadAsset(const std::filesystem::path& file, const std::string& path, Assets& assets);

private:
    std::string _path;
    int _width;
    int _height;
    std::vector<std::uint8_t> _rgba;
};

} // namespace hf
