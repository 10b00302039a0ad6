#pragma once
// Writes RGBA8 pixels to a PNG file. Rows may be given bottom-up, as GL reads them.
#include <cstdint>
#include <string>
#include <vector>

namespace hf {

class PngWriter {
public:
    enum class RowOrder { TopDown, BottomUp };

    // False (and an error in the log naming the file) when the size does not match or the file cannot be written.
    static bool Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                      RowOrder order);
};

} // namespace hf
