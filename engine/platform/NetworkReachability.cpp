/*
 * Maps three exact lower-case words to reachability values; other text, such as "None" or an empty
 * string, gives nullopt.
 */
#include "engine/platform/NetworkReachability.h"

namespace hf {

std::optional<NetworkReachability> ParseNetworkReachability(std::string_view text) {
    if (text == "none") return NetworkReachability::NotReachable;
    if (text == "carrier") return NetworkReachability::ReachableViaCarrierDataNetwork;
    if (text == "local") return NetworkReachability::ReachableViaLocalAreaNetwork;
    return std::nullopt;
}

} // namespace hf
