#pragma once
// Places the glyphs of a text run inside its rectangle: lines split at '\n',
// each line aligned left, centred or right, the block aligned vertically.
// Pure maths over the font's metrics, so it can be checked without a display.
#include "engine/render/DrawList.h"

#include <functional>
#include <string>
#include <vector>

namespace hf {

class TextLayout {
public:
    struct Metrics {
        float ascent = 0;   // pixels above the baseline
        float descent = 0;  // pixels below the baseline, negative
        float lineGap = 0;
        float LineHeight() const { return ascent - descent + lineGap; }
    };
    using AdvanceFunction = std::function<float(char32_t)>;

    struct PlacedGlyph {
        char32_t codepoint;
        glm::vec2 pen;  // baseline origin, pixels, y up
    };

    static std::vector<std::u32string> SplitLines(const std::u32string& text);
    static float LineWidth(const std::u32string& line, const AdvanceFunction& advance);
    static float AlignOffset(TextAlign align, float rectangleWidth, float lineWidth);
    // Baseline of the first line, in pixels, y up.
    static float FirstBaseline(TextVerticalAlign align, float rectangleBottom, float rectangleHeight,
                               const Metrics& metrics, std::size_t lineCount);

    static std::vector<PlacedGlyph> Place(const std::u32string& text, const TextRun& run, const Metrics& metrics,
                                          const AdvanceFunction& advance);
};

} // namespace hf
