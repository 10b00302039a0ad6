/*
 * Looks up the object's rectangle on each call and combines colour and tint per channel, alpha
 * included.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace hf {

RectTransform* Graphic::Rect() const { return GetComponent<RectTransform>(); }

Color Graphic::DrawColor() const { return {color.r * _tint.r, color.g * _tint.g, color.b * _tint.b, color.a * _tint.a}; }

} // namespace hf
