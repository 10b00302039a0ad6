/*
 * Registers the template loader with the asset database, then the base loader of configuration
 * assets.
 */
#include "engine/assets/RegisterTypes.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/assets/Template.h"

namespace hf {

void RegisterAssetTypes() {
    Assets::RegisterLoader<Template>(&Template::Load);
    ConfigAssetRegistry::RegisterBaseLoader();
}

} // namespace hf
