/*
 * Plays small boot scenes through DesktopRunner::Run and judges each run from outside, by its exit
 * code, the error stream, the screenshot and the saved preferences. The fixture prepares the
 * folders and options; a test then writes scenes/Boot.json, calls Run and reads back what the run
 * left. Pictures go through pixel counters that compare the left and right halves, or through
 * ScreenshotCheck. The signal tests put a component into the scene that reports through static
 * members. Tests that need a window skip themselves without a display, while the two about refused
 * starts run anywhere.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>

#include "app/DesktopRunner.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/Window.h"
#include "support/ContentFolder.h"
#include "support/ScreenshotCheck.h"

namespace hf::app {
namespace {

using test::ScreenshotCheck;

// A camera looking toward +z, a white box to its right (world +x) and a title.
constexpr const char* BoxScene = R"({"name": "Boot", "children": [
  {"name": "Camera", "position": [0, 0, -10], "components": [
    {"type": "Camera", "fields": {"backgroundColor": [0.1, 0.1, 0.3, 1]}}]},
  {"name": "Box", "position": [2, 0, 0], "components": [
    {"type": "MeshRenderer", "fields": {"kind": "Box", "size": [1.5, 1.5, 1.5]}}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Title", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                           "sizeDelta": [0, 300]}},
      {"type": "Label", "fields": {"text": "LEVEL 1", "font": "fonts/UiFont.json", "fontSize": 160,
                                   "alignment": "Center", "color": [1, 1, 1, 1]}}]}]}]})";

// Leaves the camera nothing to draw, so the picture holds the background alone. It is still a
// valid scene, which lets the test without a display fail for that reason and no other.
constexpr const char* EmptyScene = R"({"name": "Boot", "children": [
  {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]}]})";

class DesktopRunnerTest : public ::testing::Test {
protected:
    // BoxScene's label names fonts/UiFont.json, so the fonts have to be in the content folder
    // before a run. The screenshot goes to the data folder, apart from what the game reads.
    DesktopRunnerTest() {
        content.CopyShipped("fonts/UiFont.json");
        content.CopyShipped("fonts/wqy-microhei.ttc");
        options.contentDir = content.Root();
        options.dataDir = data.Root();
        options.screenshot = data.Root() / "shot.png";
        options.frames = 2;
    }

    // Uses EXPECT and not ASSERT because gtest's ASSERT macros need a function returning void.
    // After a failed run it therefore still tries to load the file and returns what it got, so
    // callers check the size or the number of problems before relying on details.
    ScreenshotCheck::Picture Shoot(const char* scene) {
        content.Write("scenes/Boot.json", scene);
        EXPECT_EQ(DesktopRunner::Run(options, errors), 0) << errors.str();
        std::string error;
        ScreenshotCheck::Picture picture = ScreenshotCheck::Load(options.screenshot.string(), error);
        EXPECT_EQ(error, "");
        return picture;
    }

    test::ContentFolder content;
    test::ContentFolder data;
    AppOptions options;
    // Collects the text of every Run in a test; nothing here empties it between runs.
    std::ostringstream errors;
};

// Lit by the default light from the camera's side, the box's near face is bright; its
// far faces, seen only if culling kept the wrong side, stay near the ambient level.
int BrightPixels(const ScreenshotCheck::Picture& picture, int fromX, int toX) {
    // The columns run from fromX up to but not including toX, so for a width of 1125 the halves 0
    // to 562 and 562 to 1125 neither overlap nor leave a gap.
    int count = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = fromX; x < toX; ++x) {
            const std::uint8_t* p = picture.Pixel(x, y);
            if (p[0] > 170 && p[1] > 170 && p[2] > 170) ++count;
        }
    return count;
}

// A mirrored view would put the box on the left and fail both pixel counts. Wrong culling would
// leave the box in place but too dark to count.
TEST_F(DesktopRunnerTest, ScreenshotShowsWorldRightOnTheRightWithItsFrontFacesAndTheTitle) {
    if (!Window::DisplayAvailable()) GTEST_SKIP() << "no display";
    const ScreenshotCheck::Picture picture = Shoot(BoxScene);
    ASSERT_EQ(picture.width, 1125);
    ASSERT_EQ(picture.height, 2436);
    // Multiplying first matters in whole numbers: 2436 * 15 / 100 is 365, while 15 / 100 alone
    // would be 0.
    const int titleBottom = picture.height * 15 / 100;  // the white title lies above this row
    ScreenshotCheck::Picture below = picture;
    // The title is white too and spans both halves, so its rows are cut off before counting. A
    // pixel takes four bytes, which makes 365 * 1125 * 4 = 1642500 bytes to drop. The height must
    // shrink with the data, or the loops would read past its end.
    below.rgba.erase(below.rgba.begin(), below.rgba.begin() + static_cast<std::ptrdiff_t>(titleBottom) * picture.width * 4);
    below.height -= titleBottom;
    EXPECT_GT(BrightPixels(below, picture.width / 2, picture.width), 10000) << "the box, lit, on the right half";
    EXPECT_EQ(BrightPixels(below, 0, picture.width / 2), 0) << "nothing bright on the left half";
    ScreenshotCheck::Expectation titleAtTheTop;
    titleAtTheTop.titleTop = 0;
    titleAtTheTop.titleBottom = 0.15f;
    EXPECT_EQ(ScreenshotCheck::Problems(picture, titleAtTheTop), std::vector<std::string>{});
}

// Tests the checker itself: a check that accepts an empty picture would prove nothing in the test
// above.
TEST_F(DesktopRunnerTest, TheCheckRefusesAPictureWithNothingToSee) {
    if (!Window::DisplayAvailable()) GTEST_SKIP() << "no display";
    const auto problems = ScreenshotCheck::Problems(Shoot(EmptyScene), {});
    // Must stop the test on failure, since the next lines index both entries.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("3D area shows 1 distinct colours"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("no text in the title area"), std::string::npos) << problems[1];
}

// An unlit grey box without outline on the right, a lit grey box with a blue glow on the left.
constexpr const char* GlowScene = R"({"name": "Boot", "children": [
  {"name": "Camera", "position": [0, 0, -10], "components": [
    {"type": "Camera", "fields": {"backgroundColor": [0.1, 0.1, 0.3, 1]}}]},
  {"name": "Flat", "position": [2, 0, 0], "components": [
    {"type": "MeshRenderer", "fields": {"kind": "Box", "size": [1.5, 1.5, 1.5], "material": "materials/Flat.json",
                                       "outlined": false}}]},
  {"name": "Glowing", "position": [-2, 0, 0], "components": [
    {"type": "MeshRenderer", "fields": {"kind": "Box", "size": [1.5, 1.5, 1.5], "material": "materials/Glowing.json"}}]}]})";

// The colour covering most of a half of the picture, leaving out the background.
std::array<int, 3> CommonColour(const ScreenshotCheck::Picture& picture, int fromX, int toX) {
    std::map<std::array<int, 3>, int> counts;
    for (int y = 0; y < picture.height; ++y)
        for (int x = fromX; x < toX; ++x) {
            const std::uint8_t* p = picture.Pixel(x, y);
            const std::array<int, 3> colour{p[0], p[1], p[2]};
            // The scene's background 0.1, 0.1, 0.3 becomes 26, 26, 77 in bytes. The three
            // differences are added up, so 25, 26, 76 still counts as background (sum 2) but 26,
            // 26, 80 does not (sum 3).
            const bool background = std::abs(colour[0] - 26) + std::abs(colour[1] - 26) + std::abs(colour[2] - 77) <= 2;
            if (!background) ++counts[colour];
        }
    // A half with only background gives a colour no pixel can have, so comparisons fail plainly.
    // Without this, max_element would return end() and the dereference would be undefined.
    if (counts.empty()) return {-1, -1, -1};
    return std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first;
}

// Pixels with less red and green than the background: only an outline (15 % of its part's colour) has them.
int DarkPixels(const ScreenshotCheck::Picture& picture, int fromX, int toX) {
    int count = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = fromX; x < toX; ++x) {
            const std::uint8_t* p = picture.Pixel(x, y);
            // The boxes are 0.5 grey, about 128, so their outline lies near 128 * 0.15 = 19. The
            // background's 26 stays above the limit. Blue is left out of the test.
            if (p[0] < 22 && p[1] < 22) ++count;
        }
    return count;
}

TEST_F(DesktopRunnerTest, UnlitPartsKeepTheirColourGlowAddsToTheLightAndOutlinesCanBeLeftOff) {
    if (!Window::DisplayAvailable()) GTEST_SKIP() << "no display";
    content.Write("materials/Flat.json", R"({"color": [0.5, 0.5, 0.5], "unlit": true})");
    content.Write("materials/Glowing.json", R"({"color": [0.5, 0.5, 0.5], "emission": [0, 0, 0.5]})");
    const ScreenshotCheck::Picture picture = Shoot(GlowScene);
    ASSERT_EQ(picture.width, 1125);
    const std::array<int, 3> flat = CommonColour(picture, picture.width / 2, picture.width);
    for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(flat[channel], 128, 2) << "unlit, channel " << channel;
    const std::array<int, 3> glowing = CommonColour(picture, 0, picture.width / 2);
    EXPECT_LT(glowing[0], 128) << "lit from aside, darker than its colour";
    EXPECT_NEAR(glowing[0], glowing[1], 1) << "no glow in red or green";
    // Both channels carry the same grey light, so their difference is the glow alone: 0.5 * 255 is
    // about 128. With red below 128 the sum still fits into a byte, and clamping at 255 cannot
    // hide part of the glow.
    EXPECT_NEAR(glowing[2] - glowing[0], 128, 3) << "the glow adds half of full blue";
    EXPECT_EQ(DarkPixels(picture, picture.width / 2, picture.width), 0) << "no outline around the flat box";
    // Also shows that the counter finds an outline when there is one, which gives the zero for the
    // flat box its meaning.
    EXPECT_GT(DarkPixels(picture, 0, picture.width / 2), 1000) << "the outline around the glowing box";
}

// Sends the process a signal in its third frame, as a desktop session ending or a
// supervisor would; it notes what the game sees of the way out and saves at quit, as
// the game's state store does.
class WindowStopProbe : public Component {
public:
    // Static because the runner creates the component from its name in the scene and the test
    // never holds the object. Both members outlive a test, so each test sets them before Run.
    static inline int signal = 0;
    static inline std::vector<std::string> seen;
    void Update() override {
        // Equality makes it fire once, however many frames follow. If the runner did not handle
        // the signal, its default action would end the whole test process.
        if (++_updates == 3) ::raise(signal);
    }
    void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "Focus" : "FocusLost"); }
    void OnApplicationQuit() override {
        seen.push_back("Quit");
        GetWorld().GetSystem<Platform>().GetPreferences().SetString("quit", "saved");
    }

private:
    int _updates = 0;
};

class WindowStopTest : public DesktopRunnerTest, public ::testing::WithParamInterface<int> {};

// The expected exit code is 128 plus the signal number, as shells report it: SIGINT, 2, gives 130
// and SIGTERM, 15, gives 143.
TEST_P(WindowStopTest, ASignalEndsTheWindowThroughFocusLossQuitAndSave) {
    if (!Window::DisplayAvailable()) GTEST_SKIP() << "no display";
    ComponentRegistry::Register<WindowStopProbe>("WindowStopProbe");
    WindowStopProbe::signal = GetParam();
    WindowStopProbe::seen.clear();
    content.Write("scenes/Boot.json", R"({"name": "Boot", "components": [{"type": "WindowStopProbe"}]})");
    // The fixture's limit of 2 frames is still set, yet the probe needs a third update, so the
    // test passes only if a run without a screenshot goes past that limit.
    options.screenshot.clear();  // played in the window until the signal
    ASSERT_EQ(DesktopRunner::Run(options, errors), 128 + GetParam()) << errors.str();
    EXPECT_NE(errors.str().find("stopped by signal " + std::to_string(GetParam())), std::string::npos) << errors.str();
    // The comparison is exact, so a focus gain reported at any time would fail it as well.
    EXPECT_EQ(WindowStopProbe::seen, (std::vector<std::string>{"FocusLost", "Quit"}));
    std::ifstream saved(data.Root() / "prefs.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), std::istreambuf_iterator<char>()), R"({"quit":"saved"})");
}

// The generated names end in TERM, INT and HUP, since sigabbrev_np leaves out the SIG prefix.
INSTANTIATE_TEST_SUITE_P(Signals, WindowStopTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(sigabbrev_np(info.param)); });

// Has no display check, so on a machine without one the record file must be refused before the
// display is missed.
TEST_F(DesktopRunnerTest, ARecordFileThatCannotBeWrittenIsRefusedBeforeTheSessionBoots) {
    ComponentRegistry::Register<WindowStopProbe>("WindowStopProbe");
    WindowStopProbe::signal = SIGTERM;  // should the session start after all, it ends
    WindowStopProbe::seen.clear();
    content.Write("scenes/Boot.json", R"({"name": "Boot", "components": [{"type": "WindowStopProbe"}]})");
    options.screenshot.clear();
    // The folder "missing" is never created, so the file cannot be opened for writing.
    options.recordFile = data.Root() / "missing" / "session.txt";
    EXPECT_EQ(DesktopRunner::Run(options, errors), 1);
    EXPECT_EQ(errors.str(), "hiltfall: " + options.recordFile.string() + ": cannot be written for --record\n");
    EXPECT_TRUE(WindowStopProbe::seen.empty()) << "the session never booted";
}

// Without a display the game says so in one line, naming the headless way.
TEST_F(DesktopRunnerTest, WithoutADisplayItExitsWithOneLine) {
    struct SavedVariable {
        const char* name;
        // Optional, so that a variable that was unset stays unset afterwards and one that was
        // empty comes back empty.
        std::optional<std::string> value;
    };
    SavedVariable saved[] = {{"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}, {"SDL_VIDEODRIVER", {}}};
    for (SavedVariable& variable : saved) {
        // The value is copied before unsetenv, after which the pointer from getenv may no longer
        // be valid.
        if (const char* value = std::getenv(variable.name)) variable.value = value;
        unsetenv(variable.name);
    }
    content.Write("scenes/Boot.json", EmptyScene);
    const int code = DesktopRunner::Run(options, errors);
    // The environment is shared by the whole process, so it is put back right after Run, or later
    // tests would find no display.
    for (const SavedVariable& variable : saved)
        if (variable.value) setenv(variable.name, variable.value->c_str(), 1);

    EXPECT_EQ(code, 1);
    const std::string message = errors.str();
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_NE(message.find("needs a display"), std::string::npos) << message;
    EXPECT_NE(message.find("--headless"), std::string::npos) << message;
    EXPECT_FALSE(std::filesystem::exists(options.screenshot));
}

} // namespace
} // namespace hf::app
