/*
 * Checks that the bytes exactly fill the stated image, turns bottom-up rows over, and hands the
 * result to stb for encoding.
 */
#include "engine/render/PngWriter.h"

#include "engine/core/Log.h"

#include <stb_image_write.h>

#include <algorithm>

namespace hf {

bool PngWriter::Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                      RowOrder order) {
    // A negative width is clamped before the cast, which would otherwise turn it into a huge
    // number.
    const std::size_t stride = static_cast<std::size_t>(std::max(width, 0)) * 4;
    if (width <= 0 || height <= 0 || rgba.size() != stride * static_cast<std::size_t>(height)) {
        Log::Error("screenshot '" + path + "' not written: " + std::to_string(rgba.size()) +
                   " bytes do not make a " + std::to_string(width) + "x" + std::to_string(height) + " image");
        return false;
    }
    // Lives to the end of the function because pixels may point into it; top-down input is written
    // without a copy.
    std::vector<std::uint8_t> topDown;
    const std::uint8_t* pixels = rgba.data();
    if (order == RowOrder::BottomUp) {
        topDown.resize(rgba.size());
        for (int row = 0; row < height; ++row) {
            // With a height of 3, row 0 is taken from source row 2.
            std::copy_n(&rgba[stride * static_cast<std::size_t>(height - 1 - row)], stride, &topDown[stride * row]);
        }
        pixels = topDown.data();
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, pixels, static_cast<int>(stride))) {
        Log::Error("screenshot '" + path + "' cannot be written");
        return false;
    }
    return true;
}

} // namespace hf
