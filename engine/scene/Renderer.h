#pragma once
// What mesh and skinned renderers share: a material and the visible flag the renderer reads.
// The shared material is the asset; OwnMaterial() gives this renderer a private copy on
// first use, so colour changes touch this renderer only. Setting a shared material (a
// material swap) drops the private copy.
#include <memory>

#include "engine/core/Component.h"
#include "engine/scene/Material.h"

namespace hf {

class Renderer : public Component {
public:
    const std::shared_ptr<Material>& SharedMaterial() const { return _shared; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    Material& OwnMaterial();
    bool HasOwnMaterial() const { return _own != nullptr; }
    // The private copy, else the shared material, else the default white.
    const Material& DrawnMaterial() const;

    bool Visible() const { return IsActiveAndEnabled(); }

private:
    std::shared_ptr<Material> _shared;
    std::unique_ptr<Material> _own;
};

} // namespace hf
