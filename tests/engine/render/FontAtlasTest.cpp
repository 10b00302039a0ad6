/*
 * Checks how glyphs are drawn on demand into an atlas that grows, and how the cache shares
 * atlases, using a real font from the content folder. Glyph images are not compared with stored
 * pictures: the tests add up the coverage inside a glyph's rectangle, which shows that something
 * was drawn and that it survives growth. The fixture gives each test a cache of its own, so atlas
 * counts start from zero.
 */
#include "engine/render/FontCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace hf {
namespace {

const std::string CjkFont = std::string(HILTFALL_SOURCE_DIR) + "/content/fonts/wqy-microhei.ttc";

// A file that cannot be opened gives an empty vector, not a null pointer.
std::shared_ptr<const std::vector<std::uint8_t>> Bytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::make_shared<const std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(in),
                                                             std::istreambuf_iterator<char>());
}

class FontAtlasTest : public ::testing::Test {
protected:

    // Sum of coverage inside a glyph's atlas rectangle.
    static long Ink(const FontAtlas& atlas, const FontAtlas::Glyph& glyph) {
        long sum = 0;
        // uvRect is a fraction of the current atlas size, so it is scaled back to pixels. Adding
        // 0.5 before the cast rounds to the nearest one: a result of 36.9999 gives 37, where the
        // cast alone would give 36.
        int x0 = static_cast<int>(glyph.uvRect.x * atlas.Width() + 0.5f);
        int y0 = static_cast<int>(glyph.uvRect.y * atlas.Height() + 0.5f);
        for (int y = 0; y < static_cast<int>(glyph.size.y); ++y) {
            for (int x = 0; x < static_cast<int>(glyph.size.x); ++x) {
                // Pixels are stored row by row, one coverage value each. The cast comes first so
                // that the row offset is computed in size_t rather than int.
                sum += atlas.Pixels()[static_cast<std::size_t>(y0 + y) * atlas.Width() + x0 + x];
            }
        }
        return sum;
    }

    FontCache cache;
    std::shared_ptr<const std::vector<std::uint8_t>> cjk = Bytes(CjkFont);
};

TEST_F(FontAtlasTest, LatinAndCjkGlyphsAreRasterisedOnceOnDemand) {
    auto& atlas = cache.Get(CjkFont, cjk, 40);
    ASSERT_TRUE(atlas.Valid());
    EXPECT_GT(atlas.Metrics().ascent, 0);
    EXPECT_LT(atlas.Metrics().descent, 0);
    for (char32_t c : {U'A', U'g', U'\u5173'}) {
        EXPECT_TRUE(atlas.HasGlyph(c));
        const auto& glyph = atlas.GlyphFor(c);
        EXPECT_GT(glyph.advance, 0);
        EXPECT_GT(Ink(atlas, glyph), 0) << static_cast<int>(c);
    }
    EXPECT_LT(atlas.GlyphFor(U'g').offset.y, 0) << "descender reaches below the baseline";
    auto revision = atlas.Revision();
    atlas.GlyphFor(U'A');
    // Asking for a glyph already in the atlas must not count as a change.
    EXPECT_EQ(atlas.Revision(), revision);
    const auto& space = atlas.GlyphFor(U' ');
    EXPECT_GT(space.advance, 0);
    // A space moves the pen on but has no rectangle.
    EXPECT_EQ(space.size, glm::vec2(0));
}

TEST_F(FontAtlasTest, GrowingKeepsEarlierGlyphsWhereTheirUvsPoint) {
    auto& atlas = cache.Get(CjkFont, cjk, 96);
    const auto& first = atlas.GlyphFor(U'\u5173');
    // Measured before the atlas grows. Afterwards the glyph is fetched again instead of using
    // `first`, because the same pixels are a different fraction of a larger atlas.
    long ink = Ink(atlas, first);
    int width = atlas.Width(), height = atlas.Height();
    // Asks for 120 different characters, U+4E00 to U+4E77. At 96 pixels they would fill about 1.1
    // million pixels if each took a full square, enough to force growth.
    for (char32_t c = 0x4E00; c < 0x4E00 + 120; ++c) atlas.GlyphFor(c);
    EXPECT_GT(static_cast<long>(atlas.Width()) * atlas.Height(), static_cast<long>(width) * height);
    EXPECT_EQ(Ink(atlas, atlas.GlyphFor(U'\u5173')), ink);
}

// 32.2 and 31.8 both round to 32 and share one atlas; 48 needs its own, which makes two.
TEST_F(FontAtlasTest, CacheSharesAtlasesByRoundedSize) {
    auto& a = cache.Get(CjkFont, cjk, 32.2f);
    auto& b = cache.Get(CjkFont, cjk, 31.8f);
    cache.Get(CjkFont, cjk, 48);
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(cache.AtlasCount(), 2u);
}

TEST(FontAtlasBadInputTest, UnreadableFontsGiveBlankGlyphsNotCrashes) {
    const auto font = Bytes(CjkFont);
    const auto text = [](const std::string& bytes) {
        return std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
    };
    // No data, not a font, and the real font cut off inside its table directory and its glyphs.
    const std::vector<std::pair<std::string, std::shared_ptr<const std::vector<std::uint8_t>>>> cases = {
        {"none", nullptr},
        {"text", text("not a font")},
        {"directory", std::make_shared<const std::vector<std::uint8_t>>(font->begin(), font->begin() + 40)},
        {"glyphs", std::make_shared<const std::vector<std::uint8_t>>(font->begin(), font->begin() + font->size() / 2)},
    };
    FontCache cache;
    // Each case has its own name, as the cache would otherwise have no way to tell four fonts of
    // the same size apart. None of them may yield a valid atlas, and asking for a glyph must still
    // return one, with no advance.
    for (const auto& [name, data] : cases) {
        auto& atlas = cache.Get(name, data, 20);
        EXPECT_FALSE(atlas.Valid()) << name;
        EXPECT_EQ(atlas.GlyphFor(U'A').advance, 0) << name;
        EXPECT_FALSE(atlas.HasGlyph(U'A')) << name;
    }
}

} // namespace
} // namespace hf
