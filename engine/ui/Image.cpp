/*
 * Binds the image's content fields and derives its visible share and its sprite-based size.
 */
#include "engine/ui/Image.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace hf {
namespace {

// Keep in the order of ImageType.
const char* const ImageTypeNames[] = {"Simple", "Filled"};

} // namespace

void Image::DescribeFields(Binder<Image>& binder) {
    binder.Field("sprite", &Image::sprite)
        .Field<Color>("color", &Image::color)
        .Field<bool>("raycastTarget", &Image::raycastTarget)
        .Enum("type", &Image::type, ImageTypeNames)
        .Field("fillAmount", &Image::fillAmount);
}

// A Simple image ignores fillAmount; a Filled one turns 1.3 into 1 and -0.2 into 0.
float Image::ClampedFill() const { return type == ImageType::Filled ? math::Clamp01(fillAmount) : 1.0f; }

void Image::SetNativeSize() {
    RectTransform* rect = Rect();
    if (!sprite || !rect) return;
    rect->sizeDelta = sprite->PixelSize();
}

} // namespace hf
