#include "engine/assets/JsonFile.h"

#include "engine/assets/AssetFile.h"
#include "engine/assets/ContentError.h"

namespace hf {
namespace {

using Json = nlohmann::json;

// Builds the document through the library's own builder, but keeps the first error
// with its place instead of letting the library throw one of its own kinds (an
// overflowing number is not a parse error to it and carries no position).
class Builder {
public:
    explicit Builder(Json& result) : _dom(result, false) {}

    bool null() { return _dom.null(); }
    bool boolean(bool value) { return _dom.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return _dom.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return _dom.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text) { return _dom.number_float(value, text); }
    bool string(Json::string_t& value) { return _dom.string(value); }
    bool binary(Json::binary_t& value) { return _dom.binary(value); }
    bool start_object(std::size_t size) { return _dom.start_object(size); }
    bool key(Json::string_t& value) { return _dom.key(value); }
    bool end_object() { return _dom.end_object(); }
    bool start_array(std::size_t size) { return _dom.start_array(size); }
    bool end_array() { return _dom.end_array(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
        _failed = true;
        _position = position;
        // The library's text repeats its own position format; keep only the reason.
        _reason = error.what();
        if (const std::size_t colon = _reason.rfind(": "); colon != std::string::npos) _reason = _reason.substr(colon + 2);
        return false;
    }

    bool Failed() const { return _failed; }
    std::size_t ErrorPosition() const { return _position; }
    const std::string& Reason() const { return _reason; }

private:
    nlohmann::detail::json_sax_dom_parser<Json> _dom;
    bool _failed = false;
    std::size_t _position = 0;
    std::string _reason;
};

// The offset of the first bracket nested deeper than the limit, or npos. Linear, so a
// hostile file costs no more to refuse than to read.
std::size_t TooDeepAt(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string_view::npos;
}

} // namespace

Json JsonFile::Read(const std::filesystem::path& file, const std::string& path) {
    return Parse(AssetFile::ReadContent(file, path, MaxBytesOf(path)), path);
}

std::size_t JsonFile::MaxBytesOf(const std::string& path) {
    return path.starts_with("settings/") ? AssetFile::SettingsBytes : AssetFile::ContentBytes;
}

Json JsonFile::Parse(std::string_view text, const std::string& path) {
    if (const std::size_t deep = TooDeepAt(text, MaxDepth); deep != std::string_view::npos)
        throw ContentError(path + ": " + Position(text, deep) + ": nested deeper than " + std::to_string(MaxDepth) +
                           " lists and objects");
    Json result;
    Builder builder(result);
    Json::sax_parse(text, &builder);
    // The parser reports the byte after the offending character (1-based).
    if (builder.Failed())
        throw ContentError(path + ": " + Position(text, builder.ErrorPosition() > 0 ? builder.ErrorPosition() - 1 : 0) +
                           ": malformed JSON: " + builder.Reason());
    return result;
}

std::string JsonFile::Position(std::string_view text, std::size_t offset) {
    const std::size_t end = std::min(offset, text.size());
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

std::string JsonFile::Excerpt(const Json& value) {
    constexpr std::size_t Longest = 80;
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > Longest) text = text.substr(0, Longest) + "...";
    return text;
}

} // namespace hf
