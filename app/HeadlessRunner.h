#pragma once
// `hiltfall --headless`: prepares the data folder, boots the game, plays the asked
// number of frames of 1/60 s and quits through the normal path.
#include <ostream>

#include "app/AppOptions.h"

namespace hf::app {

class HeadlessRunner {
public:
    // The exit code: 0, or 1 after one line on `errors` naming what went wrong
    // (the content error, or the data folder that cannot be made).
    static int Run(const AppOptions& options, std::ostream& errors);

    // Creates the folder if needed; returns why it cannot be used, or "".
    static std::string PrepareDataDir(const std::filesystem::path& folder);
};

} // namespace hf::app
