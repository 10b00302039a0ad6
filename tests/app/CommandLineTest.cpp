/*
 * Pins down how the command line and the environment become AppOptions or a one-line error. The
 * tests hand CommandLine::Parse a list of arguments and a fake environment built by Env, so the
 * variables of the machine running them play no part. Accepted input is checked through the parsed
 * options and refused input through the full text of the error, so rewording a message means
 * changing its case here. Options that must name something existing get a real path from a
 * ContentFolder.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "app/CommandLine.h"
#include "support/ContentFolder.h"

namespace hf::app {
namespace {

CommandLine::Environment Env(std::map<std::string, std::string> values) {
    // The lambda owns its copy of the map, so the returned pointers stay valid as long as the
    // function object they came from. An unset variable gives null, as std::getenv does, which
    // keeps it distinct from one set to an empty string.
    return [values = std::move(values)](const char* name) -> const char* {
        auto it = values.find(name);
        return it == values.end() ? nullptr : it->second.c_str();
    };
}

TEST(CommandLine, ReadsEveryOption) {
    test::ContentFolder content;
    // 4294967295 is 2^32 - 1, the highest seed accepted; the refusal cases below try 4294967296,
    // one more.
    const auto result = CommandLine::Parse(
        {"--headless", "--frames", "3", "--seed", "4294967295", "--data-dir", "/tmp/d", "--content", content.Root().string()},
        Env({}));
    ASSERT_EQ(result.error, "");
    EXPECT_TRUE(result.options.headless);
    EXPECT_EQ(result.options.FrameCount(), 3);
    EXPECT_EQ(result.options.seed, 4294967295u);
    EXPECT_EQ(result.options.dataDir, "/tmp/d");
    EXPECT_EQ(result.options.contentDir, content.Root());
}

TEST(CommandLine, ScreenshotAndInputCombineWithTheOtherOptions) {
    test::ContentFolder content;
    // The script has to be on disk before parsing, since --input refuses a path that does not
    // exist.
    content.Write("taps.txt", "0.5 down 10 20\n");
    const std::string script = (content.Root() / "taps.txt").string();
    const auto result = CommandLine::Parse(
        {"--screenshot", "out.png", "--input", script, "--seed", "3", "--data-dir", "/tmp/d"}, Env({}));
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(result.options.screenshot, "out.png");
    EXPECT_EQ(result.options.inputScript, script);
    EXPECT_EQ(result.options.FrameCount(), AppOptions::ScreenshotFrames) << "a screenshot renders 60 frames unless told";
    // An explicit --frames wins over the screenshot's own default: 30 here, not 60.
    EXPECT_EQ(CommandLine::Parse({"--screenshot", "a.png", "--frames", "30"}, Env({})).options.FrameCount(), 30);
    EXPECT_EQ(CommandLine::Parse({"--headless", "--input", script}, Env({})).options.inputScript, script);
    EXPECT_TRUE(CommandLine::Parse({}, Env({})).options.screenshot.empty()) << "no option: play in the window";
}

TEST(CommandLine, HelpIsUnderstoodBeforeAnythingAfterItAndListsEveryOptionOnALine) {
    // `--fast` is an unknown option and an error by itself. After --help it goes unreported, so a
    // user who asks for help gets it whatever follows.
    for (const auto& arguments : std::vector<std::vector<std::string>>{{"--help"}, {"--headless", "--help", "--fast"}}) {
        const auto result = CommandLine::Parse(arguments, Env({}));
        EXPECT_EQ(result.error, "") << arguments.size();
        EXPECT_TRUE(result.options.help) << arguments.size();
    }
    EXPECT_FALSE(CommandLine::Parse({"--headless"}, Env({})).options.help);
    const std::string usage = CommandLine::Usage();
    EXPECT_TRUE(usage.starts_with("Usage: hiltfall [options]\n")) << usage;
    // The newline and two spaces tie each name to the start of a line, and the closing space keeps
    // it from matching a longer name.
    for (const char* line : {"\n  --frames N ", "\n  --content DIR ", "\n  --headless ", "\n  --help "})
        EXPECT_NE(usage.find(line), std::string::npos) << line << " in\n" << usage;
    // Each option line starts with a name Parse knows.
    std::istringstream lines(usage);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("  --")) continue;
        // For a line starting "  --frames N", the search from index 2 finds the space at 10, so
        // the substring takes 10 - 2 = 8 characters: "--frames".
        const std::string name = line.substr(2, line.find(' ', 2) - 2);
        // Parsing a lone name may well fail, as --seed does with "needs a value". Only the
        // "unknown option" error would mean that the usage text and the parser disagree.
        EXPECT_EQ(CommandLine::Parse({name}, Env({})).error.find("unknown option"), std::string::npos) << name;
    }
}

TEST(CommandLine, DefaultsToSixHundredFramesAndAnUnsetSeed) {
    const auto result = CommandLine::Parse({"--headless"}, Env({{"HOME", "/home/u"}}));
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(result.options.FrameCount(), 600);
    // The seed is optional so that leaving it out differs from asking for seed 0.
    EXPECT_FALSE(result.options.seed.has_value());
}

TEST(CommandLine, RefusesWithOneLineNamingTheOption) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    // Each case holds one refused command line and its exact error. "5x" shows that the number
    // must fill the whole value, and "/tmp" that a folder does not pass for an input file. In the
    // last two, control characters come back as visible escapes: the line break is echoed as a
    // backslash and an n.
    const Case cases[] = {
        {{"--fast"}, "unknown option '--fast'"},
        {{"level1"}, "unexpected argument 'level1'"},
        {{"--headless", "--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames needs a whole number of frames (0 or more), got 'ten'"},
        {{"--frames", "-1"}, "--frames needs a whole number of frames (0 or more), got '-1'"},
        {{"--frames", "5x"}, "--frames needs a whole number of frames (0 or more), got '5x'"},
        {{"--seed", "4294967296"}, "--seed needs a whole number from 0 to 4294967295, got '4294967296'"},
        {{"--seed"}, "--seed needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--content", "/no/such/folder"}, "--content needs an existing folder, got '/no/such/folder'"},
        {{"--input", "/no/such/taps.txt"}, "--input needs an existing input file, got '/no/such/taps.txt'"},
        {{"--input", "/tmp"}, "--input needs an existing input file, got '/tmp'"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--screenshot", ""}, "--screenshot needs a file name"},
        {{"--headless", "--screenshot", "a.png"}, "--screenshot draws in a window and cannot be combined with --headless"},
        // An option where a value belongs is a value left out, not a folder of that name.
        {{"--data-dir", "--headless"}, "--data-dir needs a value, got the option '--headless'"},
        {{"--record", "--frames", "3"}, "--record needs a value, got the option '--frames'"},
        // A value echoed into the reason keeps it on one line.
        {{"--frames", "1\nhiltfall: forged"}, "--frames needs a whole number of frames (0 or more), got '1\\nhiltfall: forged'"},
        {{"--fast\x1b[2J"}, "unknown option '--fast\\x1b[2J'"},
    };
    for (const Case& c : cases) EXPECT_EQ(CommandLine::Parse(c.arguments, Env({})).error, c.error);
}

TEST(CommandLine, DataFolderFollowsXdgThenHome) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::filesystem::path expected;
    };
    // An absolute XDG_DATA_HOME wins, a relative one is passed over for HOME, and with neither set
    // the folder stays empty. The application's own folder name is added to both bases.
    const Case cases[] = {
        {{{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/u"}}, "/x/data/hiltfall"},
        {{{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/u"}}, "/home/u/.local/share/hiltfall"},
        {{{"HOME", "/home/u"}}, "/home/u/.local/share/hiltfall"},
        {{}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CommandLine::Parse({"--headless"}, Env(c.environment)).options.dataDir, c.expected);
    // A folder given by --data-dir is taken as it stands, with no application folder added to it.
    EXPECT_EQ(CommandLine::Parse({"--data-dir", "/mine"}, Env({{"HOME", "/home/u"}})).options.dataDir, "/mine");
}

} // namespace
} // namespace hf::app

namespace hf::app {
namespace {

TEST(CommandLine, StartLevelRecordAndNetwork) {
    const auto result = CommandLine::Parse({"--level", "3", "--record", "taps.txt", "--network", "carrier"}, Env({}));
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(result.options.startLevel, 3);
    EXPECT_EQ(result.options.recordFile, "taps.txt");
    EXPECT_EQ(result.options.network, NetworkReachability::ReachableViaCarrierDataNetwork);
    // Local is the default with neither the switch nor the variable. The next two checks add the
    // variable, then the switch on top of it.
    EXPECT_EQ(CommandLine::Parse({}, Env({})).options.network, NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(CommandLine::Parse({}, Env({{"HILTFALL_NETWORK", "none"}})).options.network, NetworkReachability::NotReachable);
    EXPECT_EQ(CommandLine::Parse({"--network", "local"}, Env({{"HILTFALL_NETWORK", "none"}})).options.network,
              NetworkReachability::ReachableViaLocalAreaNetwork)
        << "the switch wins over the setting";

    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"--level", "0"}, "--level needs a level number from 1 to 9999, got '0'"},
        {{"--network", "wifi"}, "--network needs none, carrier or local, got 'wifi'"},
        {{"--headless", "--record", "r.txt"}, "--record records the pointer of a window you play in; it cannot be combined "
                                              "with --headless or --screenshot"},
    };
    for (const auto& [arguments, error] : refused) EXPECT_EQ(CommandLine::Parse(arguments, Env({})).error, error);
    // The same bad value is blamed on the variable here and on --network above, so the message
    // points to the place to correct.
    EXPECT_EQ(CommandLine::Parse({}, Env({{"HILTFALL_NETWORK", "fast"}})).error,
              "HILTFALL_NETWORK needs none, carrier or local, got 'fast'");
}

} // namespace
} // namespace hf::app
