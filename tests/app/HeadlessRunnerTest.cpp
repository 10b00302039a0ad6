/*
 * Runs HeadlessRunner::Run inside the test process on scenes written for each test and compares
 * the exit code, the error text and a journal of what the components experienced. The scene names
 * the components as text, the runner creates them, and they append to one shared journal that the
 * test reads after Run returns. The fixture therefore registers the types and empties the journal
 * before each test. An empty journal after a refusal shows that the scene was never started.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/HeadlessRunner.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/PointerHandlers.h"
#include "support/CaseName.h"
#include "support/ContentFolder.h"

namespace hf::app {
namespace {

// The only link between the test and the components, which it never holds itself. The static lives
// as long as the process, so entries would leak into the next test if nobody cleared them.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Writes what the game sees of a run into the journal.
class RunJournal : public Component {
public:
    // The random draw makes the seed visible: two runs seeded alike write the same first line.
    void Start() override { Journal().push_back("Start seed " + std::to_string(GetRandom().Range(0, 1000000))); }
    void Update() override { Journal().push_back("Update"); }
    void OnApplicationFocus(bool focused) override { Journal().push_back(focused ? "Focus" : "FocusLost"); }
    void OnApplicationQuit() override { Journal().push_back("Quit"); }
    void OnDestroy() override { Journal().push_back("Destroy"); }
};

// Sends the process a signal in its third update, as a supervisor stopping the run would;
// it saves a preference when the game quits, as the game's state store does.
class SignalSender : public Component {
public:
    // Zero sends nothing. The value survives from test to test, so each test that places this
    // component in its scene sets it first.
    static inline int signal = 0;
    void Update() override {
        // Counts up before comparing, so the signal comes during the third update, and only once.
        if (++_updates == 3 && signal != 0) ::raise(signal);
    }
    // Gives the runner something to save at the end; this component calls no save itself.
    void OnApplicationQuit() override { GetWorld().GetSystem<Platform>().GetPreferences().SetString("quit", "saved"); }

private:
    int _updates = 0;
};

// Writes the presses the UI routes to it into the journal.
class PressJournal : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    // Only presses and releases are written; a drag between them leaves no entry.
    void OnPointerDown(const PointerEventData& event) override { Write("down", event); }
    void OnPointerUp(const PointerEventData& event) override { Write("up", event); }

private:
    static void Write(const char* phase, const PointerEventData& event) {
        // Casting to int drops any fraction, so 100.7 would be written as 100.
        Journal().push_back(std::string(phase) + " " + std::to_string(static_cast<int>(event.position.x)) + " " +
                            std::to_string(static_cast<int>(event.position.y)));
    }
};

// A 1 x 1 opaque white PNG.
const unsigned char TinyPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x01,
    0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0b, 0x49, 0x44, 0x41,
    0x54, 0x78, 0x9c, 0x63, 0xf8, 0x0f, 0x04, 0x00, 0x09, 0xfb, 0x03, 0xfd, 0xfb, 0x5e, 0x6b, 0x2b, 0x00, 0x00, 0x00, 0x00,
    0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// A full-screen image that takes the pointer, with the journal on it.
constexpr const char* TouchScene = R"({"name": "Boot", "children": [{"name": "Canvas", "components": [{"type": "Canvas"}],
  "children": [{"name": "Surface", "components": [
    {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
    {"type": "Image"}, {"type": "PressJournal"}, {"type": "RunJournal"}]}]}]})";

class HeadlessRunnerTest : public ::testing::Test {
protected:
    HeadlessRunnerTest() {
        // Must come before Run, because a scene naming an unregistered type is refused.
        ComponentRegistry::Register<RunJournal>("RunJournal");
        ComponentRegistry::Register<PressJournal>("PressJournal");
        ComponentRegistry::Register<SignalSender>("SignalSender");
        Journal().clear();
        options.headless = true;
        options.contentDir = content.Root();
        // Neither of the two lower folders exists yet, so a run has to create both levels.
        options.dataDir = data.Root() / "nested" / "hiltfall";
    }

    test::ContentFolder content;
    test::ContentFolder data;
    AppOptions options;
    std::ostringstream errors;
};

TEST_F(HeadlessRunnerTest, PlaysTheFramesThenQuitsThroughFocusLossQuitAndTeardown) {
    content.Write("scenes/Boot.json", R"({"name": "Boot", "children": [{"name": "GameState", "components": [{"type": "RunJournal"}]}]})");
    options.frames = 3;
    options.seed = 7;

    ASSERT_EQ(HeadlessRunner::Run(options, errors), 0) << errors.str();
    EXPECT_EQ(errors.str(), "");
    EXPECT_TRUE(std::filesystem::is_directory(options.dataDir));
    // One start, three updates, focus loss, quit and destroy make seven.
    ASSERT_EQ(Journal().size(), 7u);
    const std::string start = Journal().front();
    // The first entry is left out because its random number is not known beforehand; it is
    // compared with the second run's below.
    EXPECT_EQ(std::vector<std::string>(Journal().begin() + 1, Journal().end()),
              (std::vector<std::string>{"Update", "Update", "Update", "FocusLost", "Quit", "Destroy"}));

    // The same seed replays the same run.
    Journal().clear();
    ASSERT_EQ(HeadlessRunner::Run(options, errors), 0);
    EXPECT_EQ(Journal().front(), start);
}

// The first run has no boot scene at all, the second one with an unknown component type.
TEST_F(HeadlessRunnerTest, MissingOrInvalidContentExitsWithOneLineNamingIt) {
    ASSERT_EQ(HeadlessRunner::Run(options, errors), 1);
    const std::string missing = errors.str();
    // Finding the text with rfind at position 0 means the message starts with it; what follows is
    // left open.
    EXPECT_EQ(missing.rfind("hiltfall: scenes/Boot.json: missing", 0), 0u) << missing;
    EXPECT_EQ(std::count(missing.begin(), missing.end(), '\n'), 1);

    // Both runs write to the same stream, so the first message has to go before the second is
    // compared as a whole.
    errors.str("");
    content.Write("scenes/Boot.json", R"({"name": "Boot", "components": [{"type": "NoSuchThing"}]})");
    ASSERT_EQ(HeadlessRunner::Run(options, errors), 1);
    EXPECT_EQ(errors.str(), "hiltfall: scenes/Boot.json: Boot: components[0].type: unknown component type 'NoSuchThing'\n");
}

// Content the game must refuse before it plays, and the one line that says why.
struct Refusal {
    std::string name;
    // Called after the good scene and picture are written, so it can overwrite either and spoil
    // just one thing.
    std::function<void(const test::ContentFolder&)> plant;
    std::string line;  // after "hiltfall: <content root>/" or "hiltfall: "
};

class HeadlessRefusalTest : public HeadlessRunnerTest, public ::testing::WithParamInterface<Refusal> {};

// Two images name the same picture, so a broken one must still be reported once and not once per
// user.
TEST_P(HeadlessRefusalTest, ExitsWithOneAndOneLine) {
    content.Write("scenes/Boot.json", R"({"name": "Boot", "children": [
      {"name": "A", "components": [{"type": "Image", "fields": {"sprite": "sprites/Bad.png"}}]},
      {"name": "B", "components": [{"type": "Image", "fields": {"sprite": "sprites/Bad.png"}}]},
      {"name": "C", "components": [{"type": "RunJournal"}]}]})");
    // The length is passed because the PNG contains zero bytes; built from the pointer alone, the
    // string would end at the first of them, after eight bytes.
    content.Write("sprites/Bad.png", std::string(reinterpret_cast<const char*>(TinyPng), sizeof TinyPng));
    GetParam().plant(content);
    ASSERT_EQ(HeadlessRunner::Run(options, errors), 1);
    const std::string text = errors.str();
    // Some messages name the file by its full path and others relative to the content root, so
    // either form passes. Joining the whole line to the root with / works because a path keeps the
    // rest of the text as it is.
    EXPECT_TRUE(text == "hiltfall: " + GetParam().line + "\n" ||
                text == "hiltfall: " + (content.Root() / GetParam().line).string() + "\n")
        << text;
    EXPECT_TRUE(Journal().empty()) << "the boot scene never started";
}

INSTANTIATE_TEST_SUITE_P(
    Content, HeadlessRefusalTest,
    ::testing::Values(
        Refusal{"settings file that is a folder",
                [](const test::ContentFolder& c) { std::filesystem::create_directories(c.Root() / "settings/Physics.json"); },
                "settings/Physics.json: it is a folder, not a file"},
        Refusal{"broken picture named twice",
                [](const test::ContentFolder& c) { c.Write("sprites/Bad.png", "not a picture"); },
                "sprites/Bad.png: not a readable PNG image (unknown image type)"},
        Refusal{"name holding a line break",
                [](const test::ContentFolder& c) {
                    // The raw string keeps \n as two characters, and the JSON parser turns them
                    // into a real line break in the name. The expected message shows it escaped
                    // again, so a name cannot start a second line that looks like a message of its
                    // own.
                    c.Write("scenes/Boot.json", R"({"name": "Boot", "children": [
                      {"name": "A\nhiltfall: forged", "components": [{"type": "Nope"}]}]})");
                },
                "scenes/Boot.json: Boot/A\\nhiltfall: forged: components[0].type: unknown component type 'Nope'"}),
    test::CaseName());

TEST_F(HeadlessRunnerTest, AnInputScriptPressesThroughTheUi) {
    content.Write("scenes/Boot.json", TouchScene);
    content.Write("taps.txt", "# a tap\n0.05 down 100 200\n0.06 drag 300 400\n0.1 up 300 400\n");
    options.inputScript = content.Root() / "taps.txt";
    // The run has to last past the script's final time, 0.1, or the release would never arrive.
    options.frames = 10;
    ASSERT_EQ(HeadlessRunner::Run(options, errors), 0) << errors.str();
    std::vector<std::string> presses;
    // The same object also carries RunJournal, so its lines are filtered out. The match is
    // case-sensitive, which keeps "Update" from passing as "up".
    for (const std::string& line : Journal())
        if (line.starts_with("down") || line.starts_with("up")) presses.push_back(line);
    EXPECT_EQ(presses, (std::vector<std::string>{"down 100 200", "up 300 400"}));
}

TEST_F(HeadlessRunnerTest, ABadInputScriptIsRefusedBeforeTheGameStarts) {
    content.Write("scenes/Boot.json", TouchScene);
    // The first line is valid and the second is not, so the whole script has to be read before the
    // game starts. Lines count from 1, hence the 2 in the message.
    content.Write("taps.txt", "0.05 down 100 200\n0.1 push 1 2\n");
    options.inputScript = content.Root() / "taps.txt";
    ASSERT_EQ(HeadlessRunner::Run(options, errors), 1);
    EXPECT_EQ(errors.str().rfind("hiltfall: " + options.inputScript.string() + ":2: bad event kind 'push'", 0), 0u)
        << errors.str();
    EXPECT_TRUE(Journal().empty()) << "the boot scene never started";
}

class HeadlessStopTest : public HeadlessRunnerTest, public ::testing::WithParamInterface<int> {};

TEST_P(HeadlessStopTest, ASignalEndsTheRunThroughFocusLossQuitAndSave) {
    content.Write("scenes/Boot.json", R"({"name": "Boot", "components": [{"type": "RunJournal"}, {"type": "SignalSender"}]})");
    SignalSender::signal = GetParam();
    // Far more frames than needed, so that the signal and not the limit ends the run.
    options.frames = 1000000;
    ASSERT_EQ(HeadlessRunner::Run(options, errors), 128 + GetParam()) << errors.str();
    // The frame in which the signal arrives is finished and counted, which gives 3.
    EXPECT_NE(errors.str().find("stopped by signal " + std::to_string(GetParam()) + " after 3 frames"), std::string::npos)
        << errors.str();
    // Needed before begin() + 1, which is undefined on an empty vector.
    ASSERT_FALSE(Journal().empty());
    EXPECT_EQ(std::vector<std::string>(Journal().begin() + 1, Journal().end()),
              (std::vector<std::string>{"Update", "Update", "Update", "FocusLost", "Quit", "Destroy"}));
    std::ifstream saved(options.dataDir / "prefs.json");
    const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, R"({"quit":"saved"})");
}

INSTANTIATE_TEST_SUITE_P(Signals, HeadlessStopTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(sigabbrev_np(info.param)); });

// All frames play normally here, yet the exit code must be 1, so that a lost save does not pass
// for success.
TEST_F(HeadlessRunnerTest, ProgressThatCannotBeSavedExitsWithOne) {
    content.Write("scenes/Boot.json", R"({"name": "Boot", "components": [{"type": "SignalSender"}]})");
    SignalSender::signal = 0;  // no signal: the save at quit is what fails
    options.frames = 1;
    // A folder the store cannot create files in, whoever runs the test.
    options.dataDir = "/proc/self";
    ASSERT_EQ(HeadlessRunner::Run(options, errors), 1);
    EXPECT_NE(errors.str().find("the progress could not be saved in /proc/self"), std::string::npos) << errors.str();
}

TEST_F(HeadlessRunnerTest, ADataFolderThatCannotBeMadeExitsWithOneLine) {
    content.Write("scenes/Boot.json", R"({"name": "Boot"})");
    // A plain file stands where a parent folder would be needed, so creating the folder fails
    // whatever rights the user has.
    data.Write("file", "x");
    options.dataDir = data.Root() / "file" / "below";
    ASSERT_EQ(HeadlessRunner::Run(options, errors), 1);
    EXPECT_NE(errors.str().find("cannot use the data folder"), std::string::npos) << errors.str();
}

} // namespace
} // namespace hf::app
