#pragma once
// What the checker's rules read: the content folder's assets and their trees built
// under an inactive holder (fields bound, no hook run), and where they note a problem.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentErrorCollector.h"
#include "engine/core/Object.h"

namespace hf {
class Template;
}

namespace hf::app {

class ContentUnderCheck {
public:
    explicit ContentUnderCheck(World& world);
    ContentUnderCheck(const ContentUnderCheck&) = delete;
    ContentUnderCheck& operator=(const ContentUnderCheck&) = delete;

    const std::filesystem::path& Root() const { return _assets.Root(); }
    // The asset at that path, or null when it is missing or refused (the file's own
    // refusal is reported by the load pass).
    template <class A>
    std::shared_ptr<A> Load(const std::string& path) {
        return std::static_pointer_cast<A>(LoadQuietly(typeid(A), path));
    }
    // The template's tree, built once; null for a null template or one that does not build.
    Object* Built(const std::shared_ptr<Template>& source);
    // The boot scene's tree; null when it is missing or refused (reported elsewhere).
    Object* BootScene();
    // The boot scene's first component of that type; null, and reported, when it has none.
    template <class C>
    C* FindInBootScene(const char* type) {
        Object* boot = BootScene();
        if (!boot) return nullptr;
        std::vector<C*> found;
        boot->GetComponentsInChildren(found, true);
        if (found.empty()) ReportMissingInBootScene(type);
        return found.empty() ? nullptr : found.front();
    }
    // The .json files under a folder of the root, as paths under the root, sorted.
    std::vector<std::string> JsonFiles(const std::string& folder) const;

    // One problem: "file: object path: field: reason", as every content refusal reads.
    void Report(std::string_view file, std::string_view objectPath, std::string_view field, std::string_view reason);
    void Note(const std::string& refusal);
    const std::vector<std::string>& Problems() const { return _problems.Lines(); }

    // The object's names from its tree's root down, joined by '/'.
    std::string PathOf(const Object& object) const;

private:
    void ReportMissingInBootScene(const char* type);
    std::shared_ptr<void> LoadQuietly(std::type_index type, const std::string& path);

    Assets& _assets;
    Object& _holder;
    std::map<const Template*, Object*> _built;
    ContentErrorCollector _problems;
};

} // namespace hf::app
