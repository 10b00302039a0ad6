/*
 * Judges a picture by counting its pixels per coarse colour in horizontal bands. Problems checks
 * the size first, then turns the expectation's fractions into rows with Row and hands them to
 * SceneColours and TextShare, which both start from Histogram. A band includes its top row but not
 * its bottom one, and has to lie inside the picture because Pixel does no range check.
 */
#include "support/ScreenshotCheck.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace hf::test {
namespace {

// 4 bits a channel: anti-aliasing and dithering do not make colours of their own.
std::uint32_t Quantised(const std::uint8_t* p) {
    // Packs a 12-bit key with red highest and alpha left out: (200, 100, 50) gives 12, 6, 3, so
    // 0xC63.
    return static_cast<std::uint32_t>(p[0] >> 4) << 8 | static_cast<std::uint32_t>(p[1] >> 4) << 4 | p[2] >> 4;
}

std::map<std::uint32_t, int> Histogram(const ScreenshotCheck::Picture& picture, int top, int bottom) {
    std::map<std::uint32_t, int> counts;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < picture.width; ++x)
            ++counts[Quantised(picture.Pixel(x, y))];
    return counts;
}

int Row(const ScreenshotCheck::Picture& picture, float fraction) {
    // Rounds down: 0.2 of 2436 rows is row 487. The height itself is allowed, as an exclusive end.
    return std::clamp(static_cast<int>(fraction * picture.height), 0, picture.height);
}

} // namespace

ScreenshotCheck::Picture ScreenshotCheck::Load(const std::string& path, std::string& error) {
    Picture picture;
    int channels = 0;
    // Asking for 4 channels makes stb_image convert any file to RGBA, which Pixel's stride relies
    // on.
    unsigned char* data = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 4);
    if (!data) {
        error = path + ": not a readable image (" + stbi_failure_reason() + ")";
        return {};
    }
    picture.rgba.assign(data, data + static_cast<std::size_t>(picture.width) * picture.height * 4);
    stbi_image_free(data);
    return picture;
}

int ScreenshotCheck::SceneColours(const Picture& picture, int top, int bottom) {
    const auto counts = Histogram(picture, top, bottom);
    const int area = (bottom - top) * picture.width;
    // A colour counts from 1/500 of the band: 22 pixels in a band of 11000.
    return static_cast<int>(std::count_if(counts.begin(), counts.end(),
                                          [area](const auto& entry) { return entry.second * 500 >= area; }));
}

float ScreenshotCheck::TextShare(const Picture& picture, int top, int bottom) {
    const auto counts = Histogram(picture, top, bottom);
    // A band without pixels has no background, and the division below would be by zero.
    if (counts.empty()) return 0;
    const std::uint32_t background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    // Unpacks the key to the bottom of each 16-wide step, so a grey of 40 is compared as 32.
    const int channels[3] = {static_cast<int>(background >> 8) << 4, static_cast<int>(background >> 4 & 15) << 4,
                             static_cast<int>(background & 15) << 4};
    int standing = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* p = picture.Pixel(x, y);
            const int difference = std::abs(p[0] - channels[0]) + std::abs(p[1] - channels[1]) + std::abs(p[2] - channels[2]);
            // Pixels in the background's own step differ by at most 3 x 15 = 45, so they stay
            // under this limit.
            if (difference > 120) ++standing;
        }
    return static_cast<float>(standing) / static_cast<float>((bottom - top) * picture.width);
}

std::vector<std::string> ScreenshotCheck::Problems(const Picture& picture, const Expectation& expectation) {
    // A wrong size is reported alone, before any band is measured.
    if (picture.width != expectation.width || picture.height != expectation.height)
        return {"size " + std::to_string(picture.width) + " x " + std::to_string(picture.height) + ", expected " +
                std::to_string(expectation.width) + " x " + std::to_string(expectation.height)};
    std::vector<std::string> problems;
    const int colours = SceneColours(picture, Row(picture, expectation.sceneTop), Row(picture, expectation.sceneBottom));
    if (colours < expectation.sceneColours)
        problems.push_back("the 3D area shows " + std::to_string(colours) + " distinct colours, expected at least " +
                           std::to_string(expectation.sceneColours));
    // Text covers a thin share of its band: none is no title, most of it is a flood, not text.
    const float share = TextShare(picture, Row(picture, expectation.titleTop), Row(picture, expectation.titleBottom));
    if (share < 0.002f || share > 0.4f)
        problems.push_back("no text in the title area (" + std::to_string(share * 100) + "% of it stands out)");
    return problems;
}

} // namespace hf::test
