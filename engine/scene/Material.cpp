/*
 * Reads a material from a JSON object, setting one field per known key and leaving absent ones at
 * their defaults. A key that matches no field is reported as an error on that value, so a misspelt
 * name does not pass as an omitted one.
 */
#include "engine/scene/Material.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/BindContext.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/FieldValue.h"
#include "engine/assets/JsonFile.h"

namespace hf {
namespace {

std::shared_ptr<Material> ReadMaterial(const std::filesystem::path& file, const std::string& path) {
    const nlohmann::json root = JsonFile::Read(file, path);
    if (!root.is_object()) throw ContentError(path, "material", "(root)", "expected a JSON object");
    auto material = std::make_shared<Material>();
    material->name = path;
    for (const auto& [key, node] : root.items()) {
        const BindContext context{path, "material", key, nullptr, nullptr};
        const FieldValue value = MakeFieldValue(node, context);
        if (key == "color") material->color = value.AsColor();
        else if (key == "emission") material->emission = value.AsColor();
        else if (key == "unlit") material->unlit = value.AsBool();
        else value.Fail("unknown field");
    }
    return material;
}

} // namespace

std::shared_ptr<Material> Material::LoadAsset(const std::filesystem::path& file, const std::string&, Assets& assets) {
    // The name is relative to the asset root, with forward slashes on every platform.
    return ReadMaterial(file, std::filesystem::relative(file, assets.Root()).generic_string());
}

const Material& Material::Default() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const Material white;
    return white;
}

} // namespace hf
