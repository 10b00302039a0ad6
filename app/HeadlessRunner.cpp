/*
 * Plays a limited number of frames without a window and turns the outcome into an exit code. A
 * stop signal merely ends the frame loop, so a stopped run quits and saves the same way as a full
 * one.
 */
#include "app/HeadlessRunner.h"

#include <system_error>

#include "app/GameSession.h"
#include "app/StopSignals.h"
#include "engine/assets/ContentError.h"

namespace hf::app {

std::string HeadlessRunner::PrepareDataDir(const std::filesystem::path& folder) {
    if (folder.empty()) return "no data folder: set --data-dir, XDG_DATA_HOME or HOME";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder))
        return "cannot use the data folder " + folder.string() + ": " + (error ? error.message() : "not a folder");
    return "";
}

int HeadlessRunner::Run(const AppOptions& options, std::ostream& errors) {
    if (const std::string problem = PrepareDataDir(options.dataDir); !problem.empty()) {
        errors << "hiltfall: " << problem << '\n';
        return 1;
    }
    // Installed before the session exists: a signal during Boot is noted too, and the loop then
    // plays no frame.
    const StopSignals stop;
    try {
        GameSession session(options);
        session.Boot();
        int frame = 0;
        for (; frame < options.FrameCount() && !stop.Received(); ++frame) session.Frame();
        if (!session.Quit()) {
            errors << "hiltfall: the progress could not be saved in " << options.dataDir.string() << '\n';
            return 1;
        }
        // A failed save has already returned 1, so the message can say that progress is saved.
        // SIGTERM, 15, gives 143.
        if (stop.Received()) {
            errors << "hiltfall: stopped by signal " << stop.Received() << " after " << frame << " frames; progress saved\n";
            return 128 + stop.Received();
        }
    } catch (const ContentError& error) {
        errors << "hiltfall: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace hf::app
