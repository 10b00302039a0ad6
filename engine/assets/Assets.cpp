#include "engine/assets/Assets.h"

#include "engine/core/Log.h"

namespace hf {
namespace {

std::map<std::type_index, Assets::Loader>& Loaders() {
    static std::map<std::type_index, Assets::Loader> loaders;
    return loaders;
}

} // namespace

Assets::Assets(World& world) : _world(world), _root(HILTFALL_CONTENT_DIR) {}

void Assets::SetRoot(std::filesystem::path root) {
    _root = std::move(root);
    _loaded.clear();
}

void Assets::RegisterLoader(std::type_index type, Loader loader) { Loaders()[type] = std::move(loader); }

std::shared_ptr<void> Assets::Load(std::type_index type, const std::string& path) {
    const auto key = std::make_pair(type, path);
    if (auto it = _loaded.find(key); it != _loaded.end()) return it->second;

    auto loader = Loaders().find(type);
    if (loader == Loaders().end()) {
        Log::Error("no loader for the asset kind of '" + path + "'");
        return nullptr;
    }
    const std::filesystem::path file = _root / path;
    if (!std::filesystem::is_regular_file(file)) {
        Log::Warning("missing asset '" + path + "' (looked in " + _root.string() + ")");
        _loaded[key] = nullptr;
        return nullptr;
    }
    // Kept, so the same path always gives the very same object.
    std::shared_ptr<void> asset = loader->second(file, *this);
    _loaded[key] = asset;
    return asset;
}

} // namespace hf
