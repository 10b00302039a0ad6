#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>

#include "support/LevelRun.h"
#include "support/ShippedContentRoot.h"

namespace hf::test {
namespace {

using nlohmann::json;

json ReadContent(const std::string& path) {
    std::ifstream in(ShippedContentRoot() / path);
    json parsed = json::parse(in, nullptr, false);
    if (parsed.is_discarded()) ADD_FAILURE() << path << " does not parse";
    return parsed;
}

// What a level file places, read from the file as a designer wrote it.
struct LevelSketch {
    std::set<std::string> templates;              // every template it nests, at any depth
    std::map<std::string, std::string> materials;  // a frame part's or the backdrop's material by object name
    std::map<std::string, json> positions;         // by object name

    explicit LevelSketch(int number) {
        char file[32];
        std::snprintf(file, sizeof file, "levels/Level%02d.json", number);
        Walk(ReadContent(file));
    }

    void Walk(const json& entry) {
        std::string name = entry.value("name", "");
        const std::string nested = entry.value("template", "");
        if (!nested.empty()) templates.insert(nested);
        if (nested == "templates/props/Platform.json") name = materials.contains("Platform") ? "" : "Platform";
        if (entry.contains("position")) positions[name] = entry["position"];
        for (const json& component : entry.value("components", json::array()))
            if (component.value("type", "") == "MeshRenderer" && component.contains("fields") && component["fields"].contains("material"))
                materials[name] = component["fields"]["material"].get<std::string>();
        for (const json& child : entry.value("children", json::array())) Walk(child);
    }

    bool Uses(const std::string& templatePath) const { return templates.contains(templatePath); }

    std::string Colour(const std::string& part) const {
        const auto found = materials.find(part);
        if (found == materials.end()) return "";
        return ReadContent(found->second).value("color", json("")).dump();
    }
};

std::vector<LevelSketch> ShippedSketches() {
    std::vector<LevelSketch> levels;
    for (int number = 1; number <= ShippedLevelCount(); ++number) levels.emplace_back(number);
    return levels;
}

// Every mechanic the game has is met in more than one level, so a level teaches it and a later one tests it.
TEST(LevelVariety, EveryMechanicIsPlayedInAtLeastTwoLevelsAndABossInThree) {
    const std::vector<LevelSketch> levels = ShippedSketches();
    const struct {
        const char* mechanic;
        std::vector<std::string> templates;
        int levels;
    } mechanics[] = {
        {"barrels", {"templates/props/Barrel.json"}, 2},
        {"flying cubes", {"templates/props/FlyingCube.json"}, 2},
        {"glass or bricks", {"templates/props/GlassWall.json", "templates/props/BrickWall.json"}, 2},
        {"saws", {"templates/props/Saw.json"}, 2},
        {"timed spikes", {"templates/props/Spikes.json"}, 2},
        {"a finish-line run", {"templates/props/Finish.json"}, 2},
        {"a boss", {"templates/enemies/Boss.json"}, 3},
    };
    for (const auto& mechanic : mechanics) {
        int count = 0;
        for (const LevelSketch& level : levels)
            for (const std::string& used : mechanic.templates)
                if (level.Uses(used)) {
                    ++count;
                    break;
                }
        EXPECT_GE(count, mechanic.levels) << mechanic.mechanic;
    }
}

// Each level has a look of its own: a backdrop, ground, walls, ceiling and platforms in its
// own colours, the frame's none the same as the level before's.
TEST(LevelVariety, NoTwoLevelsInARowShareAPalette) {
    const std::vector<LevelSketch> levels = ShippedSketches();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        for (const char* part : {"Backdrop", "Ground", "WallLeft", "Ceiling"}) {
            EXPECT_NE(levels[i].Colour(part), "") << part << " sets no material of the level's own";
            if (i > 0) {
                EXPECT_NE(levels[i].Colour(part), levels[i - 1].Colour(part)) << part << " as the level before";
            }
        }
        if (levels[i].templates.contains("templates/props/Platform.json")) {
            EXPECT_NE(levels[i].Colour("Platform"), "") << "its platforms set no material of the level's own";
        }
    }
}

// No level repeats another's layout: the key and the finish stand somewhere new each time.
TEST(LevelVariety, NoTwoLevelsPutTheKeyAndTheFinishInTheSamePlaces) {
    const std::vector<LevelSketch> levels = ShippedSketches();
    const auto place = [](const LevelSketch& level, const char* name) {
        const auto found = level.positions.find(name);
        return found == level.positions.end() ? std::string() : found->second.dump();
    };
    std::map<std::string, std::size_t> seen;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::string finish = place(levels[i], "FinishDoor") + place(levels[i], "Finish");
        const std::string layout = place(levels[i], "FloatingKey") + " " + finish;
        const auto [where, fresh] = seen.emplace(layout, i + 1);
        EXPECT_TRUE(fresh) << "level " << i + 1 << " puts its key and finish where level " << where->second << " does: " << layout;
    }
}

} // namespace
} // namespace hf::test
