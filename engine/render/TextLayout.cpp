/*
 * Places text inside a rectangle, one pen position per character. Place splits the text into
 * lines, finds the first baseline from the vertical alignment, then aligns each line by its
 * measured width and steps down to the next. Lines break only at newlines, never to fit the width.
 */
#include "engine/render/TextLayout.h"

namespace hf {

std::vector<std::u32string> TextLayout::SplitLines(const std::u32string& text) {
    // Starts with one line, so empty text still yields one; blank lines are kept and carriage
    // returns dropped.
    std::vector<std::u32string> lines(1);
    for (char32_t c : text) {
        if (c == U'\n') {
            lines.emplace_back();
        } else if (c != U'\r') {
            lines.back().push_back(c);
        }
    }
    return lines;
}

float TextLayout::LineWidth(const std::u32string& line, const AdvanceFunction& advance) {
    float width = 0;
    for (char32_t c : line) width += advance(c);
    return width;
}

float TextLayout::AlignOffset(TextAlign align, float rectangleWidth, float lineWidth) {
    switch (align) {
    case TextAlign::Left: return 0;
    // A line wider than the rectangle gives a negative offset and sticks out equally on both
    // sides.
    case TextAlign::Center: return (rectangleWidth - lineWidth) * 0.5f;
    case TextAlign::Right: return rectangleWidth - lineWidth;
    }
    return 0;
}

float TextLayout::FirstBaseline(TextVerticalAlign align, float rectangleBottom, float rectangleHeight,
                                const Metrics& metrics, std::size_t lineCount) {
    // Descent is negative below the baseline. With ascent 16, descent -4 and line height 24, two
    // lines take 20 + 24 = 44; centred in a height of 100 from 0, the block starts at 72 and its
    // first baseline is 56.
    float blockHeight = metrics.ascent - metrics.descent +
                        static_cast<float>(lineCount > 0 ? lineCount - 1 : 0) * metrics.LineHeight();
    float top = rectangleBottom + rectangleHeight;
    float blockTop = top;
    if (align == TextVerticalAlign::Middle) blockTop = top - (rectangleHeight - blockHeight) * 0.5f;
    if (align == TextVerticalAlign::Bottom) blockTop = rectangleBottom + blockHeight;
    return blockTop - metrics.ascent;
}

std::vector<TextLayout::PlacedGlyph> TextLayout::Place(const std::u32string& text, const TextRun& run,
                                                       const Metrics& metrics, const AdvanceFunction& advance) {
    auto lines = SplitLines(text);
    std::vector<PlacedGlyph> placed;
    float baseline = FirstBaseline(run.verticalAlign, run.position.y, run.size.y, metrics, lines.size());
    for (const auto& line : lines) {
        float x = run.position.x + AlignOffset(run.align, run.size.x, LineWidth(line, advance));
        for (char32_t c : line) {
            placed.push_back({c, {x, baseline}});
            x += advance(c);
        }
        // Y points up, so the next line lies lower.
        baseline -= metrics.LineHeight();
    }
    return placed;
}

} // namespace hf
