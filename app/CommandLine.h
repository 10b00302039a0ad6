#pragma once
// Parses `hiltfall [--headless | --screenshot FILE | --check] [--frames N] [--input FILE] [--seed N]
// [--data-dir DIR] [--content DIR] [--level N] [--record FILE] [--network none|carrier|local]`.
// The network's reachability may also come from the HILTFALL_NETWORK setting of the
// environment; the switch wins.
// A refusal is one line naming the option; the caller exits with code 2.
#include <functional>
#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace hf::app {

class CommandLine {
public:
    struct Result {
        AppOptions options;
        std::string error;  // empty when the line was understood
    };

    // Environment lookup, replaceable in tests; the default reads the process environment.
    using Environment = std::function<const char*(const char* name)>;

    static constexpr const char* NetworkSetting = "HILTFALL_NETWORK";

    // --help stops the reading: the options after it are not looked at.
    static Result Parse(const std::vector<std::string>& arguments, const Environment& environment = {});
    // What --help prints: a line per option of the table Parse reads.
    static std::string Usage();

    // $XDG_DATA_HOME/hiltfall when that is an absolute path, else $HOME/.local/share/hiltfall;
    // empty when neither is known.
    static std::filesystem::path DefaultDataDir(const Environment& environment);

private:
    static Result ParseArguments(const std::vector<std::string>& arguments, const Environment& environment);
    // Sets the option from its value; returns why the value was refused, or "".
    using Apply = std::function<std::string(AppOptions&, const std::string& value)>;
    struct Option {
        const char* name;
        const char* value;  // the value's name in the usage; null for a switch
        const char* help;
        Apply apply;
    };
    static const std::vector<Option>& Options();
    static const Option* Find(const std::string& argument);  // null for no option of that name
};

} // namespace hf::app
