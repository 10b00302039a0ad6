/*
 * Gives the rules null where an asset is refused, so they can go on, and gathers their problems in
 * one collector. Trees hang under one holder object and are remembered by template. The assets and
 * the holder belong to the world, which must outlive this object.
 */
#include "app/ContentUnderCheck.h"

#include <algorithm>

#include "app/GameSession.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Template.h"
#include "engine/core/World.h"

namespace hf::app {

ContentUnderCheck::ContentUnderCheck(World& world)
    : _assets(world.GetSystem<Assets>()), _holder(world.CreateObject("content under check")) {
    // Done before any tree is built below it, so that none starts out active.
    _holder.SetActive(false);
}

// The type is erased here and Load casts it back unchecked, so both must name the same type.
std::shared_ptr<void> ContentUnderCheck::LoadQuietly(std::type_index type, const std::string& path) {
    try {
        return _assets.Load(type, path);
    } catch (const ContentError&) {
        return nullptr;
    }
}

Object* ContentUnderCheck::Built(const std::shared_ptr<Template>& source) {
    if (!source) return nullptr;
    const auto found = _built.find(source.get());
    if (found != _built.end()) return found->second;
    Object* built = nullptr;
    try {
        built = &source->Build(_holder.GetWorld(), &_holder);
    } catch (const ContentError&) {
    }
    // A failed build is stored as null too and is not tried again.
    _built.emplace(source.get(), built);
    return built;
}

Object* ContentUnderCheck::BootScene() { return Built(Load<Template>(GameSession::BootScene)); }

void ContentUnderCheck::ReportMissingInBootScene(const char* type) {
    // Called only once FindInBootScene has a tree, so the cached scene is not null here.
    Report(GameSession::BootScene, BootScene()->Name(), type, "the boot scene has none");
}

std::vector<std::string> ContentUnderCheck::JsonFiles(const std::string& folder) const {
    std::vector<std::string> files;
    std::error_code error;
    // A missing folder sets the error and yields an empty list.
    for (std::filesystem::recursive_directory_iterator it(Root() / folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file() && it->path().extension() == ".json")
            files.push_back(std::filesystem::relative(it->path(), Root()).generic_string());
    // Directory order is unspecified; sorting keeps the report's order steady between runs.
    std::sort(files.begin(), files.end());
    return files;
}

void ContentUnderCheck::Report(std::string_view file, std::string_view objectPath, std::string_view field, std::string_view reason) {
    Note(ContentError(file, objectPath, field, reason).what());
}

// A refusal holds a line per bad field; a broken file is met again by every file that names it.
void ContentUnderCheck::Note(const std::string& refusal) { _problems.Add(refusal); }

std::string ContentUnderCheck::PathOf(const Object& object) const {
    std::string path = object.Name();
    // Stops below the holder, so a path starts with the tree's own root.
    for (const Object* parent = object.Parent(); parent && parent != &_holder; parent = parent->Parent())
        path = parent->Name() + "/" + path;
    return path;
}

} // namespace hf::app
