/*
 * Binds the fields of a bone-by-bone body and turns its bones into a draw list. Parts rebuilds
 * that list from the bones' current matrices on each call.
 */
#include "engine/scene/SkinnedMeshRenderer.h"

#include "engine/assets/ComponentRegistry.h"

namespace hf {

void SkinnedMeshRenderer::DescribeFields(Binder<SkinnedMeshRenderer>& binder) {
    binder.Field("bones", &SkinnedMeshRenderer::bones)
        .Enum("boneKind", &SkinnedMeshRenderer::boneKind, PrimitiveKindNames)
        .Field("boneSize", &SkinnedMeshRenderer::boneSize)
        .Field("boneSizes", &SkinnedMeshRenderer::boneSizes)
        .Custom("material", &SkinnedMeshRenderer::SharedMaterial, [](SkinnedMeshRenderer& renderer, const FieldValue& value) {
            renderer.SetSharedMaterial(value.AsAsset<Material>());
        });
}

void SkinnedMeshRenderer::Parts(std::vector<BonePart>& out) const {
    out.clear();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Object* bone = bones[i].Get();
        if (!bone || !bone->ActiveInHierarchy()) continue;
        // Sizes go by the bone's index, not by its place in `out`, so a skipped bone shifts
        // nothing. With three bones and two sizes, bone 2 takes boneSize.
        out.push_back({bone->GetTransform().LocalToWorld(), i < boneSizes.size() ? boneSizes[i] : boneSize});
    }
}

} // namespace hf
