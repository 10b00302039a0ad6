#include "app/ContentCheck.h"

#include "app/ContentRules.h"
#include "app/ContentUnderCheck.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Template.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"

namespace hf::app {
namespace {

// Folders whose files are templates; everything under configs/ is a configuration asset.
constexpr const char* TemplateFolders[] = {"scenes", "levels", "templates"};
constexpr const char* ConfigFolder = "configs";

template <class Load>
void Try(ContentUnderCheck& content, Load load) {
    try {
        load();
    } catch (const ContentError& error) {
        content.Note(error.what());
    }
}

} // namespace

std::vector<std::string> ContentCheck::Problems(World& world) {
    // One database for the whole folder: each sound file is read once however often it
    // is named, and a refused one is not kept, so each that names it reports it again.
    Assets& assets = world.GetSystem<Assets>();
    ContentUnderCheck content(world);
    for (const char* folder : TemplateFolders)
        for (const std::string& file : content.JsonFiles(folder)) Try(content, [&] { assets.Load<Template>(file); });
    for (const std::string& file : content.JsonFiles(ConfigFolder)) Try(content, [&] { assets.Load<ConfigAsset>(file); });
    const std::filesystem::path settings = content.Root() / PhysicsWorld::ProjectSettingsPath;
    if (std::filesystem::exists(settings)) Try(content, [&] { PhysicsSettings::Load(settings.string()); });
    for (const ContentRule& rule : ContentRules::All()) rule.check(content);
    return content.Problems();
}

int ContentCheck::Run(const std::filesystem::path& contentDir, std::ostream& out, std::ostream& errors) {
    World world;
    if (!contentDir.empty()) world.GetSystem<Assets>().SetRoot(contentDir);
    const std::filesystem::path root = world.GetSystem<Assets>().Root();
    if (!std::filesystem::is_directory(root)) {
        errors << "hiltfall: no content folder at " << root.string() << '\n';
        return 1;
    }
    const std::vector<std::string> problems = Problems(world);
    for (const std::string& problem : problems) errors << "hiltfall: " << problem << '\n';
    if (!problems.empty()) {
        errors << "hiltfall: " << problems.size() << " problem" << (problems.size() == 1 ? "" : "s") << " in "
               << root.string() << '\n';
        return 1;
    }
    out << "hiltfall: the content in " << root.string() << " is sound\n";
    return 0;
}

} // namespace hf::app
