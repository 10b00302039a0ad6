#pragma once
// The one way content JSON is read, by engine/assets and the engine modules whose loaders
// read JSON; game code never includes it (it names the JSON library). Every failure is a ContentError naming the file under content/
// with the line and column, whatever the library would have thrown.
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace hf {

class JsonFile {
public:
    // Arrays and objects nested deeper than this are refused before they are parsed:
    // authored content stays far below it, and every reader after the parse may recurse.
    static constexpr int MaxDepth = 256;
    // Read through AssetFile: a regular file of the content folder, no larger than a
    // file of its kind (settings/ holds small settings files) may be.
    static nlohmann::json Read(const std::filesystem::path& file, const std::string& path);
    static std::size_t MaxBytesOf(const std::string& path);
    // `path` names the text in messages.
    static nlohmann::json Parse(std::string_view text, const std::string& path);
    // "line L, column C" of the byte at `offset` (0-based).
    static std::string Position(std::string_view text, std::size_t offset);
    // The value as JSON text, cut short for a message.
    static std::string Excerpt(const nlohmann::json& value);
};

} // namespace hf
