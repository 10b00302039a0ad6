/*
 * Writes small images with PngWriter and reads them back through stb_image to check row order,
 * then checks that bad sizes and bad paths are reported as failure. The round trip compares exact
 * bytes, which works because PNG is lossless.
 */
#include "engine/render/PngWriter.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <filesystem>

namespace hf {
namespace {

// Asks stb for four channels whatever the file stores, and copies the pixels before freeing stb's
// buffer. A failed load gives an empty vector.
std::vector<std::uint8_t> ReadPng(const std::string& path, int& width, int& height) {
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) return {};
    std::vector<std::uint8_t> pixels(data, data + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(data);
    return pixels;
}

TEST(PngWriterTest, BottomUpRowsAreFlippedSoTheFileReadsTopDown) {
    auto path = (std::filesystem::temp_directory_path() / "hiltfall_png_writer.png").string();
    // 1 x 2 image given bottom-up: the red row is the bottom one.
    std::vector<std::uint8_t> bottomUp = {255, 0, 0, 255, 0, 0, 255, 255};
    ASSERT_TRUE(PngWriter::Write(path, 1, 2, bottomUp, PngWriter::RowOrder::BottomUp));
    int width = 0, height = 0;
    auto read = ReadPng(path, width, height);
    ASSERT_EQ(width, 1);
    ASSERT_EQ(height, 2);
    EXPECT_EQ(read, (std::vector<std::uint8_t>{0, 0, 255, 255, 255, 0, 0, 255}));

    // The same bytes declared top-down must come back in the order given.
    ASSERT_TRUE(PngWriter::Write(path, 1, 2, bottomUp, PngWriter::RowOrder::TopDown));
    EXPECT_EQ(ReadPng(path, width, height), bottomUp);
    std::filesystem::remove(path);
}

TEST(PngWriterTest, MismatchedSizesAndUnwritablePathsFail) {
    std::vector<std::uint8_t> pixels(16, 255);
    // A 3 x 2 RGBA image needs 24 bytes, but 16 are supplied.
    EXPECT_FALSE(PngWriter::Write("/tmp/hiltfall_never.png", 3, 2, pixels, PngWriter::RowOrder::TopDown));
    EXPECT_FALSE(PngWriter::Write("/tmp/hiltfall_never.png", 0, 0, {}, PngWriter::RowOrder::TopDown));
    EXPECT_FALSE(std::filesystem::exists("/tmp/hiltfall_never.png"));
    // Here 2 x 2 x 4 matches the 16 bytes, so the missing folder is what makes it fail.
    EXPECT_FALSE(PngWriter::Write("/nonexistent/folder/shot.png", 2, 2, pixels, PngWriter::RowOrder::TopDown));
}

} // namespace
} // namespace hf
