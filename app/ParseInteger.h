#pragma once
// A whole text as an integer within bounds, for command lines.
#include <charconv>
#include <optional>
#include <string>
#include <system_error>

namespace hf::app {

// The whole text as an integer in [min, max], or nothing (no sign games, no trailing text).
template <class I>
std::optional<I> ParseInteger(const std::string& text, I min, I max) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value < static_cast<long long>(min) || value > static_cast<long long>(max))
        return std::nullopt;
    return static_cast<I>(value);
}

} // namespace hf::app
