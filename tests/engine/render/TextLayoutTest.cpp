/*
 * Checks text layout as pure arithmetic, without a font: glyph widths come from a callback and
 * line metrics are fixed. Splitting, measuring, horizontal alignment and vertical placement are
 * tested apart, then together through Place. Coordinates have y upward, so a later line has a
 * smaller y.
 */
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

namespace hf {
namespace {

// Monospaced stand-in: every glyph 10 px wide, wide (CJK) glyphs 20 px.
float Advance(char32_t c) { return c >= 0x3000 ? 20.0f : 10.0f; }

const TextLayout::Metrics metrics{30.0f, -10.0f, 5.0f};  // line height 45

TEST(TextLayoutTest, LinesSplitAtLineBreaksAndMeasureTheirGlyphs) {
    // A carriage return followed by a line feed counts as one break, and the final break opens an
    // empty third line. The middle line measures 20 + 20 + 10 = 50.
    auto lines = TextLayout::SplitLines(U"ab\r\n\u5173\u5361x\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], U"ab");
    EXPECT_FLOAT_EQ(TextLayout::LineWidth(lines[1], Advance), 50.0f);
    EXPECT_TRUE(lines[2].empty());
    EXPECT_FLOAT_EQ(TextLayout::LineWidth(lines[2], Advance), 0.0f);
}

TEST(TextLayoutTest, AlignmentOffsetsWithinTheRectangle) {
    struct Case { TextAlign align; float expected; };
    // The offset is a share of the free space, 100 - 30 = 70: none, half or all of it. For the
    // wider text below the free space is -40, and half of that is -20.
    for (auto [align, expected] : {Case{TextAlign::Left, 0}, Case{TextAlign::Center, 35}, Case{TextAlign::Right, 70}}) {
        EXPECT_FLOAT_EQ(TextLayout::AlignOffset(align, 100, 30), expected);
    }
    EXPECT_FLOAT_EQ(TextLayout::AlignOffset(TextAlign::Center, 100, 140), -20) << "too wide: overflows both sides";
}

TEST(TextLayoutTest, BlockIsPlacedVerticallyInTheRectangle) {
    // Two lines: block height = 30 + 10 + 45 = 85 in a rectangle from y 100 to 300.
    struct Case { TextVerticalAlign align; float baseline; };
    // The first baseline lies one ascent of 30 below the block's top. Top gives 300 - 30 = 270;
    // Middle puts the block's top at 242.5, giving 212.5; Bottom puts it at 185, giving 155.
    for (auto [align, baseline] : {Case{TextVerticalAlign::Top, 270}, Case{TextVerticalAlign::Middle, 212.5f},
                                   Case{TextVerticalAlign::Bottom, 155}}) {
        EXPECT_FLOAT_EQ(TextLayout::FirstBaseline(align, 100, 200, metrics, 2), baseline);
    }
}

TEST(TextLayoutTest, PlacesEachLineAlignedAndAdvancesThePen) {
    TextRun run;
    run.position = {100, 100};
    run.size = {200, 200};
    run.align = TextAlign::Right;
    run.verticalAlign = TextVerticalAlign::Top;
    // Lines are aligned separately to the right edge at x = 300. The first is 20 wide, so its pens
    // are at 280 and 290; the second is one wide glyph, again at 280 but 45 lower. The line break
    // itself yields no placed glyph.
    auto placed = TextLayout::Place(U"ab\n\u5173", run, metrics, Advance);
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0].pen, glm::vec2(280, 270));
    EXPECT_EQ(placed[1].pen, glm::vec2(290, 270));
    EXPECT_EQ(placed[2].codepoint, U'\u5173');
    EXPECT_EQ(placed[2].pen, glm::vec2(280, 225));
}

} // namespace
} // namespace hf
