#pragma once
// The SDL side of Window, shared with the developer panel's ImGui glue.
#include "engine/render/Window.h"

#include <SDL.h>

namespace hf {

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    WindowCallbacks callbacks;
    std::function<void()> debugPanelKey;
    // Sees every event first; returning true keeps it from the game (the panel has the mouse).
    std::function<bool(const SDL_Event&)> eventFilter;
    bool pressed = false;
    bool focused = true;
    bool minimised = false;
    bool closed = false;
};

} // namespace hf
