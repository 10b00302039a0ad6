#include "engine/assets/Assets.h"

#include <algorithm>
#include <map>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/ContentError.h"
#include "engine/core/Log.h"

namespace hf {
namespace {

std::map<std::type_index, Assets::Loader>& Loaders() {
    static std::map<std::type_index, Assets::Loader> loaders;
    return loaders;
}

// Already in normal form: relative, '/'-separated, no empty, "." or ".." segment. Content
// names its assets so, and a level build looks up thousands of them.
bool IsNormal(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.back() == '/' || path.find('\\') != std::string::npos) return false;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment(path.data() + start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

// "levels/./Level01.json" and "levels/Level01.json" are one asset.
std::string Normalise(const std::string& path) {
    return IsNormal(path) ? path : std::filesystem::path(path).lexically_normal().generic_string();
}

} // namespace

bool Assets::LeavesRoot(const std::string& path) {
    // A normal path is relative and climbs nowhere; every asset field of a build asks.
    if (IsNormal(path)) return false;
    const std::filesystem::path normalised(Normalise(path));
    return normalised.empty() || normalised.is_absolute() || normalised.has_root_name() || *normalised.begin() == "..";
}

Assets::Assets(World& world) : _world(world), _root(DefaultRoot()) {}

// An installed game keeps its content at a fixed place relative to the executable
// (HILTFALL_INSTALLED_CONTENT, from the install layout); a build tree has none there
// and reads the source tree's content instead.
std::filesystem::path Assets::DefaultRoot() {
    static const std::filesystem::path root = [] {
        std::error_code error;
        const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
        if (!error) {
            const std::filesystem::path installed = executable.parent_path() / HILTFALL_INSTALLED_CONTENT;
            if (std::filesystem::is_directory(installed, error)) return installed.lexically_normal();
        }
        return std::filesystem::path(HILTFALL_SOURCE_CONTENT);
    }();
    return root;
}

void Assets::SetRoot(std::filesystem::path root) {
    _root = std::move(root);
    _loaded.clear();
}

// The path must stay inside the root as written and as the file system resolves the
// folders on the way (a linked folder pointing elsewhere is refused); the file itself is
// opened by AssetFile, which follows no link.
std::filesystem::path Assets::FileOf(const std::string& path) const {
    if (LeavesRoot(path)) throw ContentError(path + ": the asset path leaves the content folder; refused");
    const std::filesystem::path file = _root / Normalise(path);
    std::error_code error;
    const std::filesystem::path root = std::filesystem::weakly_canonical(_root, error);
    const std::filesystem::path folder = std::filesystem::weakly_canonical(file.parent_path(), error);
    const auto [end, at] = std::mismatch(root.begin(), root.end(), folder.begin(), folder.end());
    if (error || end != root.end())
        throw ContentError(path + ": the asset's folder leads out of the content folder; refused");
    return file;
}

void Assets::RegisterLoader(std::type_index type, Loader loader) { Loaders()[type] = std::move(loader); }

Assets::Key Assets::MakeKey(std::type_index type, const std::string& path) { return {type, Normalise(path)}; }

bool Assets::IsLoading(std::type_index type, const std::string& path) const {
    return !_loading.empty() && _loading.contains(MakeKey(type, path));
}

std::shared_ptr<void> Assets::Load(std::type_index type, const std::string& path) {
    Loaded& loaded = _loaded[type];
    // Content names its assets in normal form: a level build finds thousands of them
    // without copying a path.
    if (IsNormal(path))
        if (auto it = loaded.find(path); it != loaded.end()) return it->second;
    const Key key = MakeKey(type, path);
    if (auto it = loaded.find(key.second); it != loaded.end()) return it->second;
    if (_loading.contains(key)) throw ContentError(key.second + ": it refers back to itself while it loads");
    if (_loading.size() >= MaxLoadDepth)
        throw ContentError(key.second + ": assets nest deeper than " + std::to_string(MaxLoadDepth) + " files");

    auto loader = Loaders().find(type);
    if (loader == Loaders().end()) {
        Log::Error("no loader for the asset kind of '" + path + "'");
        return nullptr;
    }
    const std::filesystem::path file = FileOf(path);
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) {
        Log::Warning("missing asset '" + path + "' (looked in " + _root.string() + ")");
        loaded[key.second] = nullptr;
        return nullptr;
    }
    _loading.insert(key);
    std::shared_ptr<void> asset;
    try {
        asset = loader->second(file, key.second, *this);
    } catch (const nlohmann::json::exception& error) {
        // A loader that let the library's own error through: still a refusal of this file.
        _loading.erase(key);
        throw ContentError(key.second + ": " + error.what());
    } catch (...) {
        _loading.erase(key);
        throw;
    }
    _loading.erase(key);
    // Kept, so the same path always gives the very same object.
    loaded[key.second] = asset;
    return asset;
}

} // namespace hf
