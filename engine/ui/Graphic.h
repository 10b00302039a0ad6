#pragma once
// Base of what a canvas draws (Image, Label): a colour, a tint that controls such as
// Button set (the renderer multiplies both), and whether the pointer can hit it.
#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"

namespace hf {

class RectTransform;

class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;

    RectTransform* Rect() const;

    const Color& Tint() const { return _tint; }
    void SetTint(const Color& tint) { _tint = tint; }
    // Colour times tint, as drawn.
    Color DrawColor() const;

private:
    Color _tint;
};

} // namespace hf
