#pragma once
// `hiltfall --check [--content DIR]`: loads every scene, template, level and
// configuration of a content folder, with all they name, and the physics settings, then
// runs the rules a playable game needs (ContentRules, LevelRules), and reports every
// problem (one line each, naming file, object path and field).
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace hf {
class World;
}

namespace hf::app {

class ContentCheck {
public:
    // The exit code: 0 when sound, else 1 after a line per problem on `errors`.
    // An empty folder checks the content the game would play.
    static int Run(const std::filesystem::path& contentDir, std::ostream& out, std::ostream& errors);
    // Every distinct refusal and broken rule, in the order found, of the content under the world's root.
    static std::vector<std::string> Problems(World& world);
};

} // namespace hf::app
