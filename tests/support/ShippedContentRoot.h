#pragma once
// The source tree's content/, which the game ships, for tests that read it as it stands.
#include <filesystem>

namespace hf::test {

inline std::filesystem::path ShippedContentRoot() { return std::filesystem::path(HILTFALL_SOURCE_DIR) / "content"; }

} // namespace hf::test
