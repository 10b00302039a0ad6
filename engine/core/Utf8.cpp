/*
 * Decodes UTF-8 one sequence at a time: the lead byte gives the length and first bits,
 * continuation bytes add six bits each, and the finished code point is then checked. Each pass
 * consumes at least one byte, so malformed input cannot stall it.
 */
#include "engine/core/Utf8.h"

namespace hf {

namespace {

struct SequenceShape {
    int length;         // 0: not a lead byte
    char32_t minimum;   // smallest code point the length may encode (no overlongs)
    char32_t leadBits;
};

SequenceShape ShapeOf(unsigned char lead) {
    if (lead < 0x80) return {1, 0, lead};
    // 0xC0 and 0xC1 could only begin overlong forms, so they count as no lead byte.
    if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, static_cast<char32_t>(lead & 0x1F)};
    if (lead >= 0xE0 && lead <= 0xEF) return {3, 0x800, static_cast<char32_t>(lead & 0x0F)};
    if (lead >= 0xF0 && lead <= 0xF4) return {4, 0x10000, static_cast<char32_t>(lead & 0x07)};
    return {0, 0, 0};
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

} // namespace

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto shape = ShapeOf(static_cast<unsigned char>(text[i]));
        if (shape.length == 0) {
            result.push_back(Replacement);
            ++i;
            continue;
        }
        char32_t code = shape.leadBits;
        int taken = 1;
        while (taken < shape.length && i + taken < text.size() &&
               IsContinuation(static_cast<unsigned char>(text[i + taken]))) {
            // For C3 A9 the lead leaves 0x3, and (0x3 << 6) | 0x29 gives 0xE9.
            code = (code << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3F);
            ++taken;
        }
        bool complete = taken == shape.length;
        bool valid = complete && code >= shape.minimum && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
        result.push_back(valid ? code : Replacement);
        // A byte that broke the sequence was not taken, so it is read again as a lead: E2 41 gives
        // U+FFFD, then 'A'.
        i += taken;
    }
    return result;
}

} // namespace hf
