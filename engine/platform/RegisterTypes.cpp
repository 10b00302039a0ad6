/*
 * Registers the ad network settings as a config asset under their type name.
 */
#include "engine/platform/RegisterTypes.h"

#include "engine/assets/ConfigAsset.h"
#include "engine/platform/AdNetworkSettings.h"

namespace hf {

void RegisterPlatformTypes() {
    ConfigAssetRegistry::Register<AdNetworkSettings>("AdNetworkSettings");
}

} // namespace hf
