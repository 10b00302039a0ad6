/*
 * Turns the bytes of an image file into a Sprite that owns its pixels. LoadAsset reads the content
 * and hands it to Decode, which goes through header, size limit, pixels and copy in that order. A
 * failed step in Decode throws a ContentError that starts with the content path.
 */
#include <stb_image.h>

#include "engine/ui/Sprite.h"

#include "engine/assets/AssetFile.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentError.h"

namespace hf {

std::shared_ptr<Sprite> Sprite::LoadAsset(const std::filesystem::path& file, const std::string& path, Assets&) {
    return Sprite::Decode(AssetFile::ReadContent(file, path, AssetFile::ImageBytes), path);
}

Sprite::Sprite(std::string path, int width, int height, std::vector<std::uint8_t> rgba)
    : _path(std::move(path)), _width(width), _height(height), _rgba(std::move(rgba)) {}

// The size is read from the header first: a small file may claim a huge picture.
std::shared_ptr<Sprite> Sprite::Decode(const std::string& bytes, const std::string& path) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, size, &width, &height, &channels))
        throw ContentError(path + ": not a readable PNG image (" + stbi_failure_reason() + ")");
    if (width > AssetFile::MaxImageSide || height > AssetFile::MaxImageSide)
        throw ContentError(path + ": the image is " + std::to_string(width) + " x " + std::to_string(height) +
                           " pixels, more than " + std::to_string(AssetFile::MaxImageSide) + " on a side");
    // STBI_rgb_alpha makes the result four channels whatever the file holds, while `channels`
    // receives the file's own count and so must not be used to size the buffer.
    stbi_uc* pixels = stbi_load_from_memory(data, size, &width, &height, &channels, STBI_rgb_alpha);
    if (!pixels) throw ContentError(path + ": not a readable PNG image (" + stbi_failure_reason() + ")");
    // Widened before multiplying, so the product is not computed in int: 100 x 50 pixels give
    // 20000 bytes.
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    std::vector<std::uint8_t> rgba(pixels, pixels + count);
    stbi_image_free(pixels);
    return std::make_shared<Sprite>(path, width, height, std::move(rgba));
}

} // namespace hf
