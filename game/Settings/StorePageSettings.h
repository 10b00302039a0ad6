#pragma once
// The address of the game's store page, opened by the rating flow
// (content/settings/StorePage.json); an http or https address.
#include <string>

#include "engine/assets/ConfigAsset.h"

namespace hf::game {

class StorePageSettings : public ConfigAsset {
public:
    static void DescribeFields(Binder<StorePageSettings>& binder);
    std::string url;
};

} // namespace hf::game
