#pragma once
// An object tree authored as JSON under content/ (format: docs/content-format.md).
//
//   auto level = assets.Load<Template>("levels/Level01.json");
//   Object& root = world.Instantiate(*level);
//
// The file is parsed, expanded (nested templates and their overrides) and checked once,
// when the asset database loads it: every field value is bound once into a throw-away
// tree, so a template that loads also builds. Build itself only makes objects and
// components and binds their fields; the world runs their hooks afterwards.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectTemplate.h"

namespace hf {

class Assets;
class Component;
struct TemplateData;

class Template : public ObjectTemplate {
public:
    explicit Template(TemplateData data);
    ~Template() override;

    // The loader the asset database uses; throws ContentError for invalid content.
    static std::shared_ptr<Template> Load(const std::filesystem::path& file, const std::string& path, Assets& assets);

    // Field values that name assets are read from the building world's asset database.
    Object& Build(World& world, Object* parent) const override;

    const std::string& AssetPath() const;
    std::size_t ObjectCount() const;

private:
    // The compiler reads the compiled tree of templates that others nest.
    friend class TemplateCompiler;
    const TemplateData& Data() const { return *_data; }

    Object& Build(World& world, Object* parent, Assets& assets) const;
    void Bind(const std::vector<Object*>& objects, const std::vector<Component*>& components, Assets& assets) const;
    void Check(Assets& assets) const;

    std::unique_ptr<TemplateData> _data;
};

} // namespace hf
