#pragma once
// The content database of one world: loads assets by path under the content root
// and keeps each one, so a path always yields the same object.
//
// Asset kinds: Template (.json object trees), ConfigAsset subtypes (.json with a
// "type"), and kinds other modules register a loader for (clips, sprites, ...).
// A missing file gives null and one warning (content that names a missing file is
// refused where it names it); invalid content throws ContentError, and so do a path
// that leaves the root, a file that is no regular file (a folder, a link, a FIFO: see
// AssetFile) and an asset that, while it loads, asks for itself again.
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/StringHash.h"
#include "engine/core/WorldSystem.h"

namespace hf {

class World;

class Assets : public WorldSystem {
public:
    // `path` is the asset's path under the root, as content names it.
    using Loader = std::function<std::shared_ptr<void>(const std::filesystem::path& file, const std::string& path,
                                                       Assets& assets)>;

    // Files loading each other in a chain longer than this are refused: each link recurses.
    static constexpr std::size_t MaxLoadDepth = 64;

    explicit Assets(World& world);

    // Defaults to DefaultRoot(). Forgets every loaded asset.
    void SetRoot(std::filesystem::path root);
    // The content installed beside the executable (<prefix>/share/games/hiltfall/content for
    // <prefix>/games/hiltfall), else the source tree's content folder (a build tree).
    static std::filesystem::path DefaultRoot();
    const std::filesystem::path& Root() const { return _root; }
    World& GetWorld() const { return _world; }

    // Paths are relative to the root ("levels/Level01.json").
    std::shared_ptr<void> Load(std::type_index type, const std::string& path);
    template <class A>
    std::shared_ptr<A> Load(const std::string& path) {
        return std::static_pointer_cast<A>(Load(typeid(A), path));
    }
    // An absolute path, or one that climbs out of the root.
    static bool LeavesRoot(const std::string& path);
    // Where the file of a content path is; throws ContentError for a path that leaves the
    // root, as written or through a linked folder.
    std::filesystem::path FileOf(const std::string& path) const;
    // True while that asset's loader runs (a loader asking for it again would never end).
    bool IsLoading(std::type_index type, const std::string& path) const;

    // Modules teach the database their asset kinds (audio clips, sprites, fonts) from their
    // RegisterTypes. The pointer a loader returns must point at the exact type it is registered for.
    static void RegisterLoader(std::type_index type, Loader loader);
    template <class A>
    static void RegisterLoader(std::shared_ptr<A> (*load)(const std::filesystem::path& file, const std::string& path,
                                                          Assets& assets)) {
        RegisterLoader(typeid(A), [load](const std::filesystem::path& file, const std::string& path,
                                         Assets& assets) -> std::shared_ptr<void> { return load(file, path, assets); });
    }

private:
    using Key = std::pair<std::type_index, std::string>;
    static Key MakeKey(std::type_index type, const std::string& path);

    World& _world;
    std::filesystem::path _root;
    using Loaded = StringMap<std::shared_ptr<void>>;  // by normal path
    std::unordered_map<std::type_index, Loaded> _loaded;
    std::set<Key> _loading;
};

} // namespace hf
