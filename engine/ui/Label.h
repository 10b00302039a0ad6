#pragma once
// Plain UTF-8 text in its rectangle: lines split at '\n' (no wrapping), placed by
// the alignment with the font's metrics. Without a font it lays out nothing. A label that
// shrinks to fit draws a line too wide for its rectangle smaller, until it fits.
// Labels do not take the pointer unless raycastTarget is set.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {

class Font;

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Label : public Graphic {
public:
    static void DescribeFields(Binder<Label>& binder);
    Label() { raycastTarget = false; }

    std::string text;
    std::shared_ptr<Font> font;
    float fontSize = 36;
    TextAlignment alignment = TextAlignment::TopLeft;
    bool shrinkToFit = false;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    struct Line {
        std::u32string text;
        Vec2 origin;  // left end of the baseline, in the rectangle's own space
        float width;
    };
    std::vector<Line> LayoutLines() const;
    // The size the text is drawn at: fontSize, or less where it shrinks to fit.
    float DrawnFontSize() const;
    // The widest line at fontSize; 0 without a font.
    float TextWidth() const;

private:
    std::vector<std::u32string> Lines() const;
};

} // namespace hf
