#pragma once
// One primitive at its object's world pose, for the renderer to draw.
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/scene/PrimitiveKind.h"
#include "engine/scene/Renderer.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {

class MeshRenderer final : public Renderer {
public:
    static void DescribeFields(Binder<MeshRenderer>& binder);
    PrimitiveKind kind = PrimitiveKind::Box;
    Vec3 size{1};
    std::vector<Vec3> convexPoints;  // for Convex, in local space
    bool outlined = true;            // false for inlays lying on another part's face (an outline there flickers)

    const Mat4& WorldMatrix() const;
};

} // namespace hf
