/*
 * Reads a whole content file into memory and parses it as JSON. Both an unreadable file and
 * malformed text end in a ContentError that starts with the content path, and for malformed text
 * Position turns the parser's byte offset into a line and column.
 */
#include "engine/assets/internal/JsonFile.h"

#include <fstream>
#include <sstream>

#include "engine/assets/ContentError.h"

namespace hf {

nlohmann::json JsonFile::Read(const std::filesystem::path& file, const std::string& path) {
    // Binary mode keeps line ends as they are in the file.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ContentError(path + ": cannot be read");
    std::ostringstream buffer;
    buffer << stream.rdbuf();
    const std::string text = buffer.str();
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // The library's text repeats its own position format; keep only the reason.
        std::string reason = error.what();
        if (const std::size_t colon = reason.rfind(": "); colon != std::string::npos) reason = reason.substr(colon + 2);
        throw ContentError(path + ": " + Position(text, error.byte) + ": malformed JSON: " + reason);
    }
}

// The parser reports the byte after the offending character (1-based).
std::string JsonFile::Position(const std::string& text, std::size_t byte) {
    const std::size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

} // namespace hf
