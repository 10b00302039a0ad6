#pragma once
// A hash for unordered containers keyed by std::string that finds a key from any text
// (std::string, string_view, a literal) without building a std::string to ask.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace hf {

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// Ids and names looked up by text, at one hash and one comparison a lookup.
template <class V>
using StringMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;

} // namespace hf
