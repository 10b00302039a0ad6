#pragma once
// Where a value being bound comes from, for error messages and reference lookups. The
// views point into the template or asset being bound, so making a context costs nothing
// until an error message is written. Modules reading their own asset files bind a value
// with FieldValue(&node, &context), node being the JSON library's value.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hf {

class Object;
class Assets;

struct BindContext {
    std::string_view file;        // path under content/
    std::string_view objectPath;  // "Root/Child/Grandchild", or the asset's type for a config asset
    std::string_view field;       // "Rigidbody.mass"
    // Ids of the file that declared the value (id -> index into objects); null where refs are not allowed.
    const std::map<std::string, std::size_t, std::less<>>* localIds = nullptr;
    const std::vector<Object*>* objects = nullptr;
    Assets* assets = nullptr;

    std::string Where() const {
        std::string where(file);
        where.append(": ").append(objectPath).append(": ").append(field);
        return where;
    }
};

} // namespace hf
