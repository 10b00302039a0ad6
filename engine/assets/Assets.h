#pragma once
// The content database of one world: loads assets by path under the content root
// and keeps each one, so a path always yields the same object.
//
// Asset kinds: Template (.json object trees), ConfigAsset subtypes (.json with a
// "type"), and kinds other modules register a loader for (clips, sprites, ...).
// A missing file gives null and one warning; invalid content throws ContentError.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/WorldSystem.h"

namespace hf {

class World;

class Assets : public WorldSystem {
public:
    using Loader = std::function<std::shared_ptr<void>(const std::filesystem::path& file, Assets& assets)>;

    explicit Assets(World& world);

    // Defaults to the content folder of the source tree.
    void SetRoot(std::filesystem::path root);
    const std::filesystem::path& Root() const { return _root; }
    World& GetWorld() const { return _world; }

    std::shared_ptr<void> Load(std::type_index type, const std::string& path);
    template <class A>
    std::shared_ptr<A> Load(const std::string& path) {
        return std::static_pointer_cast<A>(Load(typeid(A), path));
    }

    // Other modules teach the database new asset kinds (audio clips, sprites, fonts).
    static void RegisterLoader(std::type_index type, Loader loader);

private:
    World& _world;
    std::filesystem::path _root;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> _loaded;
};

} // namespace hf
