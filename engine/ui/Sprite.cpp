/*
 * Decodes an image file into a byte buffer the sprite owns; LoadAsset only adapts Load to the
 * signature asset loaders have.
 */
#include <stb_image.h>

#include "engine/ui/Sprite.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ContentError.h"

namespace hf {

std::shared_ptr<Sprite> Sprite::LoadAsset(const std::filesystem::path& file, const std::string&, Assets&) {
    return Sprite::Load(file);
}

Sprite::Sprite(std::string path, int width, int height, std::vector<std::uint8_t> rgba)
    : _path(std::move(path)), _width(width), _height(height), _rgba(std::move(rgba)) {}

std::shared_ptr<Sprite> Sprite::Load(const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    // STBI_rgb_alpha forces four channels whatever the file holds, which the size computed below
    // depends on.
    stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, STBI_rgb_alpha);
    if (!pixels) throw ContentError(file.string() + ": not a readable PNG image (" + stbi_failure_reason() + ")");
    // Widened before multiplying, so the product is not computed in int; a 2 by 3 image takes 24
    // bytes.
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    std::vector<std::uint8_t> rgba(pixels, pixels + bytes);
    stbi_image_free(pixels);
    return std::make_shared<Sprite>(file.string(), width, height, std::move(rgba));
}

} // namespace hf
