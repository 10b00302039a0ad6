#pragma once
// Invalid content. Every message has one shape, "file: object path: field: reason"
// (the file's path under content/), or "file: line L, column C: reason" where the
// text itself is at fault.
#include <stdexcept>
#include <string>
#include <string_view>

namespace hf {

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    ContentError(std::string_view file, std::string_view objectPath, std::string_view field, std::string_view reason)
        : std::runtime_error(OneLine(std::string(file).append(": ").append(objectPath).append(": ").append(field).append(": ").append(reason))) {}

    // The text with line breaks and other control characters written as escapes (\n,
    // \x1b), so a value echoed from outside never splits or forges a message line.
    static std::string OneLine(std::string_view text) {
        static constexpr char Hex[] = "0123456789abcdef";
        std::string line;
        line.reserve(text.size());
        for (const char c : text) {
            const auto u = static_cast<unsigned char>(c);
            if (c == '\n') line += "\\n";
            else if (c == '\r') line += "\\r";
            else if (c == '\t') line += "\\t";
            else if (u < 0x20 || u == 0x7f) line.append("\\x").append(1, Hex[u >> 4]).append(1, Hex[u & 15]);
            else line += c;
        }
        return line;
    }
};

} // namespace hf
