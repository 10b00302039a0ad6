#pragma once
// The three ad unit identifiers the game passes to the ad network, one per format,
// each 16 lowercase hexadecimal digits (content/settings/AdUnits.json). The
// advertisement controller and the shop's readiness test read the same asset.
#include <string>

#include "engine/assets/ConfigAsset.h"

namespace hf::game {

class AdUnitSettings : public ConfigAsset {
public:
    static void DescribeFields(Binder<AdUnitSettings>& binder);
    static constexpr int IdLength = 16;

    std::string interstitialUnitId;
    std::string rewardUnitId;
    std::string bannerAdUnitId;

    static bool IsUnitId(const std::string& text);
};

} // namespace hf::game
