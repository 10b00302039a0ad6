#pragma once
// Turns one parsed template file into TemplateData: checks every key, expands nested
// templates (loaded through the asset database, so each is compiled once), applies
// per-instance overrides and resolves component types and field names.
// Internal to engine/assets; every refusal is a ContentError naming file, object path, field.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/internal/TemplateData.h"

namespace hf {

class Assets;

class TemplateCompiler {
public:
    // Building, activating and destroying a tree walk it recursively; this bounds the walk.
    static constexpr std::size_t MaxObjectDepth = 128;

    TemplateCompiler(Assets& assets, std::string file, std::shared_ptr<const nlohmann::json> document);

    TemplateData Compile();

private:
    using Json = nlohmann::json;

    std::size_t CompileEntry(const Json& entry, std::size_t parent, const std::string& label);
    std::size_t CompileInstance(const Json& entry, std::size_t parent, const std::string& label);
    std::size_t Expand(const TemplateData& nested, std::size_t parent);
    void ApplyProperties(const Json& entry, std::size_t node);
    void ApplyComponents(const Json& list, std::size_t node);
    void ApplyFields(const Json& fields, TemplateComponent& component, std::size_t node);
    void ApplyOverrides(const Json& overrides, std::size_t root, const std::string& templatePath);
    void CompileChildren(const Json& entry, std::size_t node);
    void DeclareId(const Json& id, std::size_t node);

    std::size_t FindByPath(std::size_t root, std::string_view path) const;
    std::string PathOf(std::size_t node) const;
    void CheckKeys(const Json& entry, std::initializer_list<std::string_view> allowed, std::size_t node) const;
    template <class Read>
    auto ReadValue(const Json& value, std::size_t node, std::string_view field, Read read) const;
    [[noreturn]] void Fail(const std::string& objectPath, std::string_view field, const std::string& message) const;

    Assets& _assets;
    std::string _file;
    std::shared_ptr<const Json> _document;
    TemplateData _data;
};

} // namespace hf
