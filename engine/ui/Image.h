#pragma once
// A sprite (or a plain colour without one) stretched over its rectangle. A Filled
// image shows only the left fillAmount (0-1) of its width, as bars do.
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {

class Sprite;

enum class ImageType { Simple, Filled };

class Image : public Graphic {
public:
    static void DescribeFields(Binder<Image>& binder);
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    float fillAmount = 1;

    float ClampedFill() const;
    // Size delta = the sprite's pixel size; nothing without a sprite or rectangle.
    void SetNativeSize();
};

} // namespace hf
