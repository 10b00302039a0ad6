#include "engine/scene/MeshRenderer.h"

#include "engine/assets/ComponentRegistry.h"

namespace hf {

void MeshRenderer::DescribeFields(Binder<MeshRenderer>& binder) {
    binder.Enum("kind", &MeshRenderer::kind, PrimitiveKindNames)
        .Field("size", &MeshRenderer::size)
        .Field("convexPoints", &MeshRenderer::convexPoints)
        .Custom("material", [](MeshRenderer& renderer, const FieldValue& value) {
            renderer.SetSharedMaterial(value.AsAsset<Material>());
        });
}

const Mat4& MeshRenderer::WorldMatrix() const { return GetTransform().LocalToWorld(); }

} // namespace hf
