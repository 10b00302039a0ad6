#pragma once
// How the device reaches the network, as the platform reports it.
#include <optional>
#include <string_view>

namespace hf {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// "none", "carrier" or "local"; anything else is nothing.
std::optional<NetworkReachability> ParseNetworkReachability(std::string_view text);

} // namespace hf
