/*
 * Adds the test-only components and config assets to their two registries under the type names
 * that content JSON uses, so it has to run before such content loads.
 */
#include "support/RegisterTestTypes.h"

#include "support/BindProbe.h"
#include "support/ScreensFixture.h"

namespace hf::test {

void RegisterTestTypes() {
    ComponentRegistry::Register<BindProbe>("BindProbe");
    ComponentRegistry::Register<PlainProbe>("PlainProbe");
    ComponentRegistry::Register<game::test::ProbeScreen>("ProbeScreen");
    ConfigAssetRegistry::Register<ProbeConfig>("ProbeConfig");
    ConfigAssetRegistry::Register<OtherConfig>("OtherConfig");
}

} // namespace hf::test
