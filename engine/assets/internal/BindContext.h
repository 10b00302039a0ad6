#pragma once
// The binder's way to a FieldValue from the JSON library's value. Internal to engine/assets.
#include <nlohmann/json.hpp>

#include "engine/assets/BindContext.h"
#include "engine/assets/FieldValue.h"

namespace hf {

inline FieldValue MakeFieldValue(const nlohmann::json& node, const BindContext& context) {
    return FieldValue(&node, &context);
}

} // namespace hf
