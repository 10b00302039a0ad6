/*
 * Plays one level through a real GameSession and gathers the outcome twice: from events counted
 * while it runs, and from files read back afterwards. RunLevel resets the game statics, subscribes
 * two counting handlers, steps frames until a win countdown or the time limit ends the loop, then
 * quits and unsubscribes. Only then do ReadAnalytics and StoredLevel open the data folder. The
 * remaining functions answer questions about shipped levels without starting a game.
 */
#include "support/LevelRun.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "engine/platform/FilePreferences.h"
#include "engine/ui/UiSystem.h"
#include "game/Data/PrefsSerialization.h"
#include "game/Data/GameStatics.h"
#include "game/Data/LevelData.h"
#include "game/GameEvents.h"
#include "support/LevelBot.h"

namespace hf::test {
namespace {

// Shared by the plain-function handlers below, so RunLevel zeroes both before each run and runs
// must not overlap.
int winRaises = 0;
int doorWins = 0;
void CountWin() { ++winRaises; }
void CountDoorWin(const game::LevelData& data) { doorWins += data._LevelResult() == game::LevelData::LevelResult::Win; }

// A missing file or one without a win leaves the result at its defaults; after several wins the
// last line's level name stays.
void ReadAnalytics(const std::filesystem::path& file, LevelRunResult& result) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_discarded() || event.value("event", "") != "level_finish") continue;
        if (event["parameters"].value("result", "") != "Win") continue;
        result.reportedWin = true;
        result.finishLevelName = event["parameters"].value("level_name", "");
    }
}

std::optional<int> StoredLevel(const std::filesystem::path& dataDir) {
    FilePreferences prefs(dataDir);
    // With exceptions off, text that is not JSON parses to a discarded value and ends as nullopt.
    const auto record = nlohmann::json::parse(prefs.GetString(game::PrefsSerialization::KeyToData), nullptr, false);
    if (record.is_discarded() || !record.contains("currentLevel")) return std::nullopt;
    return record["currentLevel"].get<int>();
}

} // namespace

LevelRunResult RunLevel(const LevelRunOptions& options) {
    app::AppOptions app;
    app.headless = true;
    app.seed = options.seed;
    app.startLevel = options.level;
    app.dataDir = options.dataDir;
    app.inputScript = options.inputScript;
    app.contentDir = ShippedContentRoot();

    LevelRunResult result;
    // Reset drops hub subscribers too, so it has to come before the two Subscribe calls.
    game::GameStatics::Reset();
    winRaises = 0;
    doorWins = 0;
    game::GameEvents::Win.Subscribe(&CountWin);
    game::GameEvents::LevelFinishAnalytic.Subscribe(&CountDoorWin);
    {
        app::GameSession session(app);
        LevelBot* bot = nullptr;
        if (options.inputScript.empty()) {
            auto owned = std::make_unique<LevelBot>();
            // The UiSystem takes ownership, so this pointer is good only while the session lives;
            // the script is therefore read inside the block.
            bot = owned.get();
            session.GetWorld().GetSystem<UiSystem>().AddSource(std::move(owned));
        }
        session.Boot();
        const int limit = static_cast<int>(options.maxSeconds / app::GameSession::FrameSeconds);
        // -1 means no win seen yet. A Win sets 60, cut to 59 in the same pass, so 59 more frames
        // run before 0 stops the loop; the first signal fixes the countdown.
        int afterWin = -1;
        for (; result.frames < limit && afterWin != 0; ++result.frames) {
            session.Frame();
            if (options.afterFrame) options.afterFrame(result.frames);
            // The door's end (pose, Win, or the rating dialog) plays out within 5 s.
            if (winRaises > 0 && afterWin < 0) afterWin = 60;
            if (doorWins > 0 && afterWin < 0) afterWin = 300;
            if (afterWin > 0) --afterWin;
        }
        if (bot) result.script = bot->Script({});
        session.Quit();
    }
    game::GameEvents::Win.Unsubscribe(&CountWin);
    game::GameEvents::LevelFinishAnalytic.Unsubscribe(&CountDoorWin);
    result.winRaised = winRaises > 0;
    ReadAnalytics(options.dataDir / "analytics.jsonl", result);
    result.storedLevel = StoredLevel(options.dataDir);
    return result;
}

int ShippedLevelCount() {
    std::ifstream in(Assets::DefaultRoot() / "configs" / "LevelConfigs.json");
    const auto list = nlohmann::json::parse(in, nullptr, false);
    if (list.is_discarded()) return 0;
    return static_cast<int>(list["fields"]["levels"].size());
}

bool HasSimpleFinish(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "levels/Level%02d.json", level);
    std::ifstream in(ShippedContentRoot() / name);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened reads as empty text and gives false.
    return text.find("templates/props/Finish.json") != std::string::npos;
}

std::filesystem::path ShippedReplay(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "level%02d.txt", level);
    return Assets::DefaultRoot() / "replays" / name;
}

} // namespace hf::test
