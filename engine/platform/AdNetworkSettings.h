#pragma once
// How the local ad network behaves (content/settings/AdNetwork.json):
//   {"type": "AdNetworkSettings", "fields": {"failLoads": false, "loadSeconds": 0.5, "adSeconds": 5,
//     "placeholder": "templates/ads/Placeholder.json", "banner": "templates/ads/Banner.json"}}
// failLoads makes every load fail, so the game's retries can be watched.
#include <memory>

#include "engine/assets/ConfigAsset.h"

namespace hf {

class Template;

class AdNetworkSettings : public ConfigAsset {
public:
    static void DescribeFields(Binder<AdNetworkSettings>& binder);
    static constexpr const char* Path = "settings/AdNetwork.json";

    bool failLoads = false;
    float loadSeconds = 0.5f;  // real seconds from a load request to its answer
    float adSeconds = 5;       // real seconds of the placeholder's countdown
    std::shared_ptr<Template> placeholder;  // full-screen advertisement
    std::shared_ptr<Template> banner;       // bottom-centre banner
};

} // namespace hf
