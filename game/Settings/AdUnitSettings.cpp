/*
 * Binds the three ad unit identifiers through one shared check, so a malformed one is reported
 * with its text when the asset is read.
 */
#include "game/Settings/AdUnitSettings.h"

#include <algorithm>

#include "engine/assets/FieldValue.h"

namespace hf::game {
namespace {

// Captures a pointer to the member, so the same reader serves all three fields.
std::function<void(AdUnitSettings&, const FieldValue&)> UnitId(std::string AdUnitSettings::*member) {
    return [member](AdUnitSettings& settings, const FieldValue& value) {
        const std::string id = value.AsString();
        if (!AdUnitSettings::IsUnitId(id)) value.Fail("an ad unit identifier is 16 lowercase hexadecimal digits, got '" + id + "'");
        settings.*member = id;
    };
}

} // namespace

void AdUnitSettings::DescribeFields(Binder<AdUnitSettings>& binder) {
    binder.Custom("interstitialUnitId", &AdUnitSettings::interstitialUnitId, UnitId(&AdUnitSettings::interstitialUnitId))
        .Custom("rewardUnitId", &AdUnitSettings::rewardUnitId, UnitId(&AdUnitSettings::rewardUnitId))
        .Custom("bannerAdUnitId", &AdUnitSettings::bannerAdUnitId, UnitId(&AdUnitSettings::bannerAdUnitId));
}

// Length is tested first, so empty text fails at once. 0123456789abcdef passes, while
// 0123456789ABCDEF fails at the A.
bool AdUnitSettings::IsUnitId(const std::string& text) {
    return text.size() == IdLength &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace hf::game
