/*
 * Places a row in two passes: the first sizes labels and sums widths and gaps, the second sets
 * centres from left to right.
 */
#include "engine/ui/HorizontalLayout.h"

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace hf {

void HorizontalLayout::DescribeFields(Binder<HorizontalLayout>& binder) { binder.Field("spacing", &HorizontalLayout::spacing); }

void HorizontalLayout::Arrange() {
    std::vector<RectTransform*> items;
    float total = 0;
    for (const auto& child : GetObject().Children()) {
        RectTransform* rect = child->ActiveSelf() ? child->GetComponent<RectTransform>() : nullptr;
        if (!rect) continue;
        // Must precede the Size() read below, which depends on sizeDelta.
        if (const Label* label = child->GetComponent<Label>()) rect->sizeDelta.x = label->TextWidth();
        total += rect->Size().x + (items.empty() ? 0 : spacing);
        items.push_back(rect);
    }
    // Widths 100 and 50 with spacing 10 total 160, so the row starts at -80 and the centres land
    // at -30 and 55.
    float left = -total / 2;
    for (RectTransform* rect : items) {
        const float width = rect->Size().x;
        rect->anchoredPosition.x = left + width / 2;
        left += width + spacing;
    }
}

} // namespace hf
