#pragma once
// Where a value being bound comes from, for error messages and reference lookups. The
// views point into the template or asset being bound, so making a context costs nothing
// until an error message is written. Engine modules whose loaders read JSON bind a value
// with MakeFieldValue; game code never includes this header (it names the JSON library).
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/FieldValue.h"
#include "engine/core/StringHash.h"

namespace hf {

class Object;
class Assets;

struct BindContext {
    std::string_view file;        // path under content/
    std::string_view objectPath;  // "Root/Child/Grandchild", or the asset's type for a config asset
    std::string_view field;       // "Rigidbody.mass"
    // Ids of the file that declared the value (id -> index into objects); null where refs are not allowed.
    const StringMap<std::size_t>* localIds = nullptr;
    const std::vector<Object*>* objects = nullptr;
    Assets* assets = nullptr;

    std::string Where() const {
        std::string where(file);
        where.append(": ").append(objectPath).append(": ").append(field);
        return where;
    }
};

inline FieldValue MakeFieldValue(const nlohmann::json& node, const BindContext& context) {
    return FieldValue(&node, &context);
}

} // namespace hf
