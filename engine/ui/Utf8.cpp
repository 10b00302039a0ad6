#include "engine/ui/Utf8.h"

namespace hf {
namespace {

// Length of the sequence a lead byte opens and the bits it carries; 0 for a bad lead.
int SequenceLength(unsigned char lead, char32_t& bits) {
    if (lead < 0x80) return bits = lead, 1;
    if ((lead & 0xE0) == 0xC0) return bits = lead & 0x1F, 2;
    if ((lead & 0xF0) == 0xE0) return bits = lead & 0x0F, 3;
    if ((lead & 0xF8) == 0xF0) return bits = lead & 0x07, 4;
    return 0;
}

bool IsValidCodePoint(char32_t code, int length) {
    static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    return code >= Smallest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

} // namespace

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t code = 0;
        const auto length = static_cast<std::size_t>(SequenceLength(static_cast<unsigned char>(text[i]), code));
        // Continuation bytes read; a malformed sequence is dropped up to the byte that broke it.
        std::size_t read = 1;
        while (length > 0 && read < length && i + read < text.size() &&
               (static_cast<unsigned char>(text[i + read]) & 0xC0) == 0x80) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + read]) & 0x3F);
            ++read;
        }
        const bool complete = length > 0 && read == length;
        out.push_back(complete && IsValidCodePoint(code, static_cast<int>(length)) ? code : Replacement);
        i += read;
    }
    return out;
}

} // namespace hf
