#pragma once
// `hiltfall --headless`: prepares the data folder, boots the game, plays the asked
// number of frames of 1/60 s (or until SIGTERM, SIGINT or SIGHUP) and quits through
// the normal path.
#include <ostream>

#include "app/AppOptions.h"

namespace hf::app {

class HeadlessRunner {
public:
    // The exit code: 0; 1 after one line on `errors` naming what went wrong (the content
    // error, a data folder that cannot be made, progress that could not be saved); or
    // 128 + the signal after a stop by signal, the progress saved.
    static int Run(const AppOptions& options, std::ostream& errors);

    // Creates the folder if needed; returns why it cannot be used, or "".
    static std::string PrepareDataDir(const std::filesystem::path& folder);
};

} // namespace hf::app
