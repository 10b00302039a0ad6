/*
 * Registers the material loader and the scene's component types under the names content uses. It
 * has to run before content naming them is loaded. The strings belong to the content format, so
 * renaming one breaks templates that use it.
 */
#include "engine/scene/RegisterTypes.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Camera.h"
#include "engine/scene/CameraRig.h"
#include "engine/scene/Material.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SkinnedMeshRenderer.h"

namespace hf {

void RegisterSceneTypes() {
    Assets::RegisterLoader<Material>(&Material::LoadAsset);
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<CameraRig>("CameraRig");
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
}

} // namespace hf
