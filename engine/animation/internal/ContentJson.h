#pragma once
// Reading of the animation module's JSON assets with errors that name the file,
// the place in it and the field. Internal to engine/animation.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/FieldValue.h"

namespace hf {

class Assets;

class ContentJson {
public:
    // Throws ContentError when the file is no valid JSON object.
    static nlohmann::json ReadObject(const std::filesystem::path& file, const std::string& assetPath);
    // The file's path under the content root, as content names it.
    static std::string AssetPathOf(const std::filesystem::path& file, const Assets& assets);

    ContentJson(std::string assetPath, std::string place) : _assetPath(std::move(assetPath)), _place(std::move(place)) {}

    // Reads field `name` of `node` through a FieldValue, so the usual checks and messages apply.
    template <class F>
    auto Field(const nlohmann::json& node, const std::string& name, F&& read) const {
        if (!node.is_object() || !node.contains(name)) Fail(name, "is missing");
        return WithValue(node.at(name), name, std::forward<F>(read));
    }

    template <class F>
    auto WithValue(const nlohmann::json& value, const std::string& field, F&& read) const;

    [[noreturn]] void Fail(const std::string& field, const std::string& message) const;

private:
    std::string _assetPath;
    std::string _place;
};

} // namespace hf

#include "engine/assets/BindContext.h"

namespace hf {

template <class F>
auto ContentJson::WithValue(const nlohmann::json& value, const std::string& field, F&& read) const {
    const BindContext context{_assetPath, _place, field, nullptr, nullptr};
    return read(MakeFieldValue(value, context));
}

} // namespace hf
