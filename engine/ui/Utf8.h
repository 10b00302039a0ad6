#pragma once
// UTF-8 text to code points. A malformed sequence becomes U+FFFD and decoding goes on.
#include <string>
#include <string_view>

namespace hf {

class Utf8 {
public:
    static constexpr char32_t Replacement = 0xFFFD;
    static std::u32string Decode(std::string_view text);
};

} // namespace hf
