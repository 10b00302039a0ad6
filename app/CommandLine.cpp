/*
 * Turns the program's arguments into AppOptions through one table, whose entries each carry a
 * name, a help text and a function that checks and stores the value. Parsing looks an argument up
 * there and runs its function, and the usage text is laid out from the same entries, so a new
 * entry reaches both. The environment's network setting is read first, then the arguments from
 * left to right, then the forbidden combinations, and last the default data folder. The first
 * refusal ends the reading and travels back in the result's error.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "app/ParseInteger.h"
#include "engine/assets/ContentError.h"

namespace hf::app {
namespace {

CommandLine::Environment WithProcessDefault(const CommandLine::Environment& environment) {
    // Calling an empty std::function throws, so a caller who passes no lookup gets std::getenv in
    // its place.
    if (environment) return environment;
    return [](const char* name) { return static_cast<const char*>(std::getenv(name)); };
}

} // namespace

const std::vector<CommandLine::Option>& CommandLine::Options() {
    // Built on the first call and not changed afterwards, so the pointers Find returns stay valid.
    // The order here is the order of the usage. Each function returns std::string on all its
    // paths, because a lambda's deduced return type must be the same at every return.
    static const std::vector<Option> options = {
        {"--help", nullptr, "print this help and quit",
         [](AppOptions& o, const std::string&) { o.help = true; return std::string(); }},
        {"--headless", nullptr, "run without a window: N frames (default 600) of 1/60 s, then quit",
         [](AppOptions& o, const std::string&) { o.headless = true; return std::string(); }},
        {"--check", nullptr, "load every scene, template, level and configuration of the content, report each fault, quit",
         [](AppOptions& o, const std::string&) { o.check = true; return std::string(); }},
        {"--frames", "N", "frames to play (headless default 600, a screenshot 60)",
         [](AppOptions& o, const std::string& value) {
             // Zero is a valid count; a negative one falls outside the range.
             auto frames = ParseInteger<int>(value, 0, std::numeric_limits<int>::max());
             if (!frames) return "--frames needs a whole number of frames (0 or more), got '" + value + "'";
             o.frames = *frames;
             return std::string();
         }},
        {"--seed", "N", "random seed, for a repeatable run",
         [](AppOptions& o, const std::string& value) {
             // The full 32-bit range is open, so 0 is a seed like the others; only the unset
             // optional means a fresh one.
             auto seed = ParseInteger<std::uint32_t>(value, 0, std::numeric_limits<std::uint32_t>::max());
             if (!seed) return "--seed needs a whole number from 0 to 4294967295, got '" + value + "'";
             o.seed = *seed;
             return std::string();
         }},
        {"--data-dir", "DIR", "where progress is saved (default $XDG_DATA_HOME/hiltfall or ~/.local/share/hiltfall)",
         [](AppOptions& o, const std::string& value) {
             // An empty path means "not given" at the end of ParseArguments and would be replaced
             // by the default folder, so an empty value is refused here.
             if (value.empty()) return std::string("--data-dir needs a folder");
             o.dataDir = value;
             return std::string();
         }},
        {"--input", "FILE",
         "play timed pointer events, a line each: \"<seconds> down|drag|up <x> <y>\" (pixels of 1125 x 2436, y up) or "
         "\"<seconds> tap <path>\" (a press and release at the centre of the shown UI element at that object path, "
         "e.g. UI/Shop/ShopButton)",
         [](AppOptions& o, const std::string& value) {
             // A folder fails this test as well as a path that does not exist.
             if (!std::filesystem::is_regular_file(value)) return "--input needs an existing input file, got '" + value + "'";
             o.inputScript = value;
             return std::string();
         }},
        {"--screenshot", "FILE", "render the frames in a window, write a PNG of the last and quit",
         [](AppOptions& o, const std::string& value) {
             // An empty path stands for "no screenshot", so storing one would silently drop the
             // option.
             if (value.empty()) return std::string("--screenshot needs a file name");
             o.screenshot = value;
             return std::string();
         }},
        {"--record", "FILE", "write the pointer events of a window you play in as an --input file",
         [](AppOptions& o, const std::string& value) {
             if (value.empty()) return std::string("--record needs a file name");
             o.recordFile = value;
             return std::string();
         }},
        {"--level", "N", "start at level N (1 the first) from a fresh record; the data folder must hold none yet",
         [](AppOptions& o, const std::string& value) {
             // Only the range is tested here, not whether the content has such a level.
             auto level = ParseInteger<int>(value, 1, 9999);
             if (!level) return "--level needs a level number from 1 to 9999, got '" + value + "'";
             o.startLevel = *level;
             return std::string();
         }},
        {"--network", "KIND", "network reachability: none, carrier or local (default local; also HILTFALL_NETWORK)",
         [](AppOptions& o, const std::string& value) {
             // Overwrites whatever the environment setting stored before the arguments were read.
             auto network = ParseNetworkReachability(value);
             if (!network) return "--network needs none, carrier or local, got '" + value + "'";
             o.network = *network;
             return std::string();
         }},
        {"--content", "DIR", "read the content from DIR instead of the installed content",
         [](AppOptions& o, const std::string& value) {
             // An empty value is no directory either, so contentDir stays empty only when the
             // option is not given.
             if (!std::filesystem::is_directory(value)) return "--content needs an existing folder, got '" + value + "'";
             o.contentDir = value;
             return std::string();
         }},
    };
    return options;
}

// The whole argument must match: "--frames=10" finds nothing and is refused as an unknown option.
const CommandLine::Option* CommandLine::Find(const std::string& argument) {
    for (const Option& option : Options())
        if (argument == option.name) return &option;
    return nullptr;
}

// A value echoed into the reason stays on the reason's one line.
CommandLine::Result CommandLine::Parse(const std::vector<std::string>& arguments, const Environment& environment) {
    // ParseArguments returns from many places; wrapping it puts every refusal through OneLine
    // once.
    Result result = ParseArguments(arguments, environment);
    result.error = ContentError::OneLine(result.error);
    return result;
}

CommandLine::Result CommandLine::ParseArguments(const std::vector<std::string>& arguments, const Environment& environment) {
    Result result;
    const Environment lookup = WithProcessDefault(environment);
    // Read before the arguments so that --network can replace it. A variable set to nothing counts
    // as unset.
    if (const char* network = lookup(NetworkSetting); network && *network) {
        const auto reachability = ParseNetworkReachability(network);
        if (!reachability) {
            result.error = std::string(NetworkSetting) + " needs none, carrier or local, got '" + network + "'";
            return result;
        }
        result.options.network = *reachability;
    }
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const Option* option = Find(argument);
        if (!option) {
            result.error = (argument.starts_with("-") ? "unknown option '" : "unexpected argument '") + argument + "'";
            return result;
        }
        std::string value;
        if (option->value) {
            // An option in a value's place is a value left out ("--data-dir --headless"),
            // not a folder or file of that name (write ./--headless for one).
            if (i + 1 >= arguments.size() || Find(arguments[i + 1])) {
                result.error = std::string(option->name) + " needs a value";
                // With nothing after it, "--frames" gives just "--frames needs a value"; "--frames
                // --headless" also quotes the option found in the value's place.
                if (i + 1 < arguments.size()) result.error += ", got the option '" + arguments[i + 1] + "'";
                return result;
            }
            // Steps over the value, so the loop goes on with the next option. A value like "-5"
            // gets this far, since it names no option, and is left to the option's own check.
            value = arguments[++i];
        }
        // A repeated option overwrites the earlier value: "--frames 10 --frames 20" leaves 20. A
        // switch is handed an empty value.
        result.error = option->apply(result.options, value);
        // Leaving at --help also skips the combination checks and the default data folder.
        if (!result.error.empty() || result.options.help) return result;
    }
    // Combinations are tested after the loop, so the order in which the options were given does
    // not matter.
    if (result.options.headless && !result.options.screenshot.empty()) {
        result.error = "--screenshot draws in a window and cannot be combined with --headless";
        return result;
    }
    if (!result.options.recordFile.empty() && (result.options.headless || !result.options.screenshot.empty())) {
        result.error = "--record records the pointer of a window you play in; it cannot be combined with --headless or --screenshot";
        return result;
    }
    // The result can still be empty, when the environment names no usable folder; that is not
    // refused here.
    if (result.options.dataDir.empty()) result.options.dataDir = DefaultDataDir(environment);
    return result;
}

std::string CommandLine::Usage() {
    std::string usage = "Usage: hiltfall [options]\n"
                        "Plays Hiltfall in a window (the mouse is the finger, F1 opens the developer panel).\n\n"
                        "Options:\n";
    std::size_t width = 0;
    const auto synopsis = [](const Option& option) {
        return std::string(option.name) + (option.value ? std::string(" ") + option.value : "");
    };
    // The widest entry sets the help column. "--screenshot FILE" has 17 characters, so "--help"
    // with its 6 is followed by 17 - 6 + 2 = 13 spaces.
    for (const Option& option : Options()) width = std::max(width, synopsis(option).size());
    for (const Option& option : Options()) {
        const std::string left = synopsis(option);
        usage += "  " + left + std::string(width - left.size() + 2, ' ') + option.help + "\n";
    }
    return usage + "\nExit codes: 0 done, 1 missing or invalid content, 2 a bad command line.\n";
}

std::filesystem::path CommandLine::DefaultDataDir(const Environment& environment) {
    const Environment lookup = WithProcessDefault(environment);
    const char* xdg = lookup("XDG_DATA_HOME");
    // The null test must come first, as a path cannot be made from a null pointer. A relative
    // value is passed over: "data" with HOME at "/home/me" gives "/home/me/.local/share/hiltfall".
    if (xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "hiltfall";
    const char* home = lookup("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "hiltfall";
    return {};
}

} // namespace hf::app
