/*
 * Turns files into JSON objects and failures into ContentErrors that carry the asset path, place
 * and field.
 */
#include "engine/animation/internal/ContentJson.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/JsonFile.h"

namespace hf {

nlohmann::json ContentJson::ReadObject(const std::filesystem::path& file, const std::string& assetPath) {
    nlohmann::json root = JsonFile::Read(file, assetPath);
    if (!root.is_object()) throw ContentError(assetPath, "(file)", "(root)", "expected a JSON object at the top");
    return root;
}

std::string ContentJson::AssetPathOf(const std::filesystem::path& file, const Assets& assets) {
    // With the root at /game/content, the file /game/content/anim/Door.json becomes
    // anim/Door.json, with forward slashes on every platform.
    return std::filesystem::relative(file, assets.Root()).generic_string();
}

void ContentJson::Fail(const std::string& field, const std::string& message) const {
    throw ContentError(_assetPath, _place, field, message);
}

} // namespace hf
