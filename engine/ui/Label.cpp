/*
 * Splits text into lines, measures them and places them in the label's rectangle. LayoutLines gets
 * its size from DrawnFontSize, which compares the width at fontSize with the room available, and
 * then measures the lines again at the size chosen. Results aren't cached, so a call reflects the
 * current text, font and rectangle.
 */
#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Utf8.h"

namespace hf {
namespace {

// Same order as the enumerators of TextAlignment.
const char* const AlignmentNames[] = {"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"};

// 0 left / top, 0.5 centre, 1 right / bottom.
float HorizontalShare(TextAlignment alignment) { return static_cast<float>(static_cast<int>(alignment) % 3) * 0.5f; }
// Both shares rely on the enumerators running in rows of three from the top left: Right is 5, so 5
// % 3 = 2 gives 1 across and 5 / 3 = 1 gives 0.5 down.
float VerticalShare(TextAlignment alignment) { return static_cast<float>(static_cast<int>(alignment) / 3) * 0.5f; }

} // namespace

void Label::DescribeFields(Binder<Label>& binder) {
    binder.Field("text", &Label::text)
        .Field("font", &Label::font)
        .Field("fontSize", &Label::fontSize)
        .Field<Color>("color", &Label::color)
        .Field<bool>("raycastTarget", &Label::raycastTarget)
        .Field("shrinkToFit", &Label::shrinkToFit)
        .Enum("alignment", &Label::alignment, AlignmentNames);
}

std::vector<std::u32string> Label::Lines() const {
    std::vector<std::u32string> lines;
    const std::u32string all = Utf8::Decode(text);
    // Empty text still yields one empty line, and a trailing '\n' adds an empty last line, which
    // counts towards the block's height.
    for (std::size_t start = 0;;) {
        const std::size_t end = all.find(U'\n', start);
        lines.push_back(all.substr(start, end == std::u32string::npos ? std::u32string::npos : end - start));
        if (end == std::u32string::npos) return lines;
        start = end + 1;
    }
}

float Label::TextWidth() const {
    float widest = 0;
    if (font)
        for (const std::u32string& line : Lines()) widest = std::max(widest, font->TextWidth(line, fontSize));
    return widest;
}

float Label::DrawnFontSize() const {
    const RectTransform* rectTransform = Rect();
    if (!shrinkToFit || !rectTransform) return fontSize;
    const float widest = TextWidth();
    const float room = rectTransform->Rect().size.x;
    // Text 300 wide at size 36 in a room of 200 is drawn at 24. A rectangle with no width keeps
    // the full size.
    return widest > room && room > 0 ? fontSize * room / widest : fontSize;
}

std::vector<Label::Line> Label::LayoutLines() const {
    std::vector<Line> lines;
    const RectTransform* rectTransform = Rect();
    if (!font || !rectTransform) return lines;

    const float size = DrawnFontSize();
    for (std::u32string& line : Lines()) {
        const float width = font->TextWidth(line, size);
        lines.push_back({std::move(line), Vec2(0), width});
    }

    const UiRect rect = rectTransform->Rect();
    const float lineHeight = font->LineHeight(size);
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // The spare height is shared out from the top edge down: a block of 40 centred in 100 starts
    // 30 below it. Text taller than the rectangle makes the spare negative and sticks out by the
    // same shares.
    const float top = rect.Max().y - (rect.size.y - blockHeight) * VerticalShare(alignment);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Line& line = lines[i];
        line.origin.x = rect.min.x + (rect.size.x - line.width) * HorizontalShare(alignment);
        // The origin is on the baseline, one ascent below the line's top, and y falls with each
        // further line.
        line.origin.y = top - font->Ascent(size) - lineHeight * static_cast<float>(i);
    }
    return lines;
}

} // namespace hf
