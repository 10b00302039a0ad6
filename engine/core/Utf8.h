#pragma once
// UTF-8 decoding for text drawing. Malformed input never throws: each bad
// sequence becomes one U+FFFD so the rest of the line still shows.
#include <string>
#include <string_view>

namespace hf {

class Utf8 {
public:
    static constexpr char32_t Replacement = 0xFFFD;

    static std::u32string Decode(std::string_view text);
};

} // namespace hf
