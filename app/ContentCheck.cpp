#include "app/ContentCheck.h"

#include <algorithm>
#include <sstream>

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

// A refusal holds a line per bad field; a broken file is met again by every file that names it.
void Note(std::vector<std::string>& problems, const std::string& refusal) {
    std::istringstream lines(refusal);
    for (std::string problem; std::getline(lines, problem);)
        if (std::find(problems.begin(), problems.end(), problem) == problems.end()) problems.push_back(problem);
}

template <class Load>
void Try(std::vector<std::string>& problems, Load load) {
    try {
        load();
    } catch (const ContentError& error) {
        Note(problems, error.what());
    }
}

} // namespace

std::vector<std::string> ContentCheck::FilesToCheck(const std::filesystem::path& root, const std::string& folder) {
    std::vector<std::string> files;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(root / folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file() && it->path().extension() == ".json")
            files.push_back(std::filesystem::relative(it->path(), root).generic_string());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> ContentCheck::Problems(World& world) {
    // One database for the whole folder: each sound file is read once however often it
    // is named, and a refused one is not kept, so each that names it reports it again.
    Assets& assets = world.GetSystem<Assets>();
    const std::filesystem::path root = assets.Root();
    std::vector<std::string> problems;
    for (const char* folder : TemplateFolders)
        for (const std::string& file : FilesToCheck(root, folder)) Try(problems, [&] { assets.Load<Template>(file); });
    for (const std::string& file : FilesToCheck(root, ConfigFolder)) Try(problems, [&] { assets.Load<ConfigAsset>(file); });
    const std::filesystem::path settings = root / PhysicsWorld::ProjectSettingsPath;
    if (std::filesystem::exists(settings)) Try(problems, [&] { PhysicsSettings::Load(settings.string()); });
    return problems;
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
