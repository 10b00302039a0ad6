#pragma once
// A ragdoll body's look: one primitive per listed bone at that bone's world pose, all in
// the renderer's material. Bones that have left the scene (a cut limb destroyed) are skipped.
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/scene/PrimitiveKind.h"
#include "engine/scene/Renderer.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {

struct BonePart {
    Mat4 world;
    Vec3 size;
};

class SkinnedMeshRenderer final : public Renderer {
public:
    static void DescribeFields(Binder<SkinnedMeshRenderer>& binder);
    std::vector<Ref<Object>> bones;
    PrimitiveKind boneKind = PrimitiveKind::Capsule;
    Vec3 boneSize{0.1f, 0.3f, 0.1f};
    std::vector<Vec3> boneSizes;  // per bone, in the order of `bones`; missing entries take boneSize

    // Replaces `out` with the parts to draw this frame.
    void Parts(std::vector<BonePart>& out) const;
};

} // namespace hf
