/*
 * Picks the material to draw with, making a private copy only on demand.
 */
#include "engine/scene/Renderer.h"

namespace hf {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _shared = std::move(material);
    _own.reset();
}

Material& Renderer::OwnMaterial() {
    // Copies the material as it is now; the returned reference ends with the next
    // SetSharedMaterial.
    if (!_own) _own = std::make_unique<Material>(_shared ? *_shared : Material::Default());
    return *_own;
}

const Material& Renderer::DrawnMaterial() const {
    if (_own) return *_own;
    return _shared ? *_shared : Material::Default();
}

} // namespace hf
