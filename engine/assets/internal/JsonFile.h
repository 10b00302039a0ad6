#pragma once
// Reads one content file as JSON. Internal to engine/assets.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace hf {

class JsonFile {
public:
    // Throws ContentError naming `path` (the path under content/), and the line and
    // column for malformed JSON.
    static nlohmann::json Read(const std::filesystem::path& file, const std::string& path);

private:
    static std::string Position(const std::string& text, std::size_t byte);
};

} // namespace hf
