#include "engine/animation/internal/ContentJson.h"

#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentError.h"

namespace hf {

nlohmann::json ContentJson::ReadObject(const std::filesystem::path& file, const std::string& assetPath) {
    std::ifstream stream(file);
    nlohmann::json root = nlohmann::json::parse(stream, nullptr, false);
    if (root.is_discarded()) throw ContentError(assetPath + ": not valid JSON");
    if (!root.is_object()) throw ContentError(assetPath + ": expected a JSON object at the top");
    return root;
}

std::string ContentJson::AssetPathOf(const std::filesystem::path& file, const Assets& assets) {
    return std::filesystem::relative(file, assets.Root()).generic_string();
}

void ContentJson::Fail(const std::string& field, const std::string& message) const {
    throw ContentError(_assetPath + ": " + _place + ": " + field + ": " + message);
}

} // namespace hf
