#pragma once
// `hiltfall` and `hiltfall --screenshot FILE`: the game in a portrait window.
// Play: the mouse is the finger, F1 shows the developer panel, sound goes through
// SDL_mixer (silent when no device opens), 60 frames a second on the wall clock, and
// closing the window delivers focus loss and quit. Screenshot: the asked number of
// frames of 1/60 s on the fake clock, then the window's picture as a PNG.
#include <ostream>

#include "app/AppOptions.h"

namespace hf::app {

class DesktopRunner {
public:
    // The exit code: 0, or 1 after one line on `errors` (no display, no GL context,
    // bad content or input script, a data folder or screenshot that cannot be written).
    static int Run(const AppOptions& options, std::ostream& errors);
};

} // namespace hf::app
