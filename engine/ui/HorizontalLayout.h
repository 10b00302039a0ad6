#pragma once
// Lines up the active children of its object side by side, `spacing` apart, the row
// centred on its own rectangle: a child with a label is made as wide as its text, any
// other keeps its width. Only the children's horizontal places change; each should have
// its horizontal anchors and pivot at its middle (the default).
#include "engine/core/Component.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {

class HorizontalLayout : public Component {
public:
    static void DescribeFields(Binder<HorizontalLayout>& binder);
    float spacing = 0;

    // Every frame after the updates, so a text changed in the frame is lined up before it is drawn.
    void LateUpdate() override { Arrange(); }
    void Arrange();
};

} // namespace hf
