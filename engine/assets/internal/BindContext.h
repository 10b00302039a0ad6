#pragma once
// Where a value being bound comes from, for error messages and reference lookups.
// Internal to engine/assets.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace hf {

class Object;
class Assets;

struct BindContext {
    std::string file;        // path under content/
    std::string objectPath;  // "Root/Child/Grandchild", or the asset's type for a config asset
    std::string field;       // "Rigidbody.mass"
    const std::map<std::string, Object*>* localIds = nullptr;
    Assets* assets = nullptr;

    std::string Where() const { return file + ": " + objectPath + ": " + field; }
};

inline FieldValue MakeFieldValue(const nlohmann::json& node, const BindContext& context) {
    return FieldValue(&node, &context);
}

} // namespace hf
