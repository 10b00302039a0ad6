/*
 * Opens the SDL window with its OpenGL context and turns SDL events into the registered callbacks.
 * A Window holds one count of SDL's video subsystem from constructor to destructor, while
 * DisplayAvailable takes one and gives it back at once. PumpEvents drains the event queue and
 * keeps the pressed, focused, minimised and closed flags in Impl, so that a state SDL reports
 * twice reaches the callbacks once. Pointer positions pass through Mapping, which reads the
 * window's current sizes.
 */
#include "engine/render/Window.h"

#include "engine/core/Log.h"
#include "engine/render/internal/WindowImpl.h"

#include <stdexcept>
#include <string>

namespace hf {

namespace {

// Both sides must be positive to be taken as given: 800 x 0 is fitted to display 0 just as 0 x 0
// is. If the usable bounds cannot be read the full display bounds are tried, and 1280 x 720
// remains when neither answers.
glm::ivec2 InitialSize(const Window::Options& options) {
    if (options.size.x > 0 && options.size.y > 0) return options.size;
    SDL_Rect usable{0, 0, 1280, 720};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    return ScreenMapping::FitWindow(options.screenSize, {usable.w, usable.h}, options.displayHeightFraction);
}

// Calling an empty std::function throws, so a callback that was not set is passed over here.
void Deliver(const std::function<void(bool)>& callback, bool value) {
    if (callback) callback(value);
}

// SDL's video on a display someone can see: without one SDL falls back to drawing off
// screen, unless SDL_VIDEODRIVER asks for exactly that. A busy X server now and then
// refuses a connection that the next attempt gets (seen under Xvfb with many clients
// drawing at once) and SDL falls through to its other drivers; so a display that is
// named is tried a few times before it counts as missing.
bool InitVisibleVideo() {
    const bool displayNamed = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
    const bool requested = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    for (int attempt = 1;; ++attempt) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            // SDL may return null for the driver name, and a std::string must not be built from
            // null.
            const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
            if (requested || (driver != "offscreen" && driver != "dummy")) return true;
            // Gives the count back before a retry or a false return, so the caller owes
            // SDL_QuitSubSystem only after true.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
        // With a display named there are at most five attempts and so four waits of 200 ms; with
        // none named the first failure is final.
        if (!displayNamed || attempt == 5) return false;
        Log::Info(std::string("display not reached, trying again: ") + SDL_GetError());
        SDL_Delay(200);
    }
}

} // namespace

bool Window::DisplayAvailable() {
    if (!InitVisibleVideo()) return false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

Window::Window(const Options& options) : _options(options), _impl(std::make_unique<Impl>()) {
    if (!InitVisibleVideo()) {
        throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    glm::ivec2 size = InitialSize(options);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                   (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    _impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                     size.y, flags);
    if (_impl->window) _impl->context = SDL_GL_CreateContext(_impl->window);
    if (!_impl->context) {
        // The destructor does not run when a constructor throws, so window and video are given
        // back here. The error text is copied first because the clean-up calls may replace it.
        std::string error = SDL_GetError();
        if (_impl->window) SDL_DestroyWindow(_impl->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no OpenGL 3.3 core context: " + error);
    }
    // The swap interval belongs to the current context, which SDL_GL_CreateContext has just made
    // current.
    if (options.vsync && SDL_GL_SetSwapInterval(1) != 0) Log::Info("vsync unavailable; the frame limiter paces frames");
}

// Reverse order of creation: the context goes before its window, and both before the video
// subsystem.
Window::~Window() {
    SDL_GL_DeleteContext(_impl->context);
    SDL_DestroyWindow(_impl->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetCallbacks(WindowCallbacks callbacks) { _impl->callbacks = std::move(callbacks); }

void Window::SetDebugPanelKey(std::function<void()> pressed) { _impl->debugPanelKey = std::move(pressed); }

glm::ivec2 Window::DrawableSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_impl->window, &width, &height);
    return {width, height};
}

// On a high-DPI display the window size, in which mouse events arrive, can differ from the
// drawable size in pixels, so the mapping gets both.
ScreenMapping Window::Mapping() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(_impl->window, &width, &height);
    return ScreenMapping(_options.screenSize, {width, height}, DrawableSize());
}

void Window::Present() { SDL_GL_SwapWindow(_impl->window); }

bool Window::PumpEvents() {
    auto& impl = *_impl;
    // Mapping is rebuilt for each pointer event, so a resize handled in the same pump already
    // counts.
    auto pointer = [&](PointerPhase phase, int x, int y) {
        if (impl.callbacks.pointer) impl.callbacks.pointer(phase, Mapping().WindowToScreen({x, y}));
    };
    // A press must not outlive the focus: the UI would keep a finger down forever.
    auto release = [&](int x, int y) {
        if (!impl.pressed) return;
        impl.pressed = false;
        pointer(PointerPhase::Up, x, y);
    };
    // Ends a press at the last known mouse position before focus loss is reported, so listeners
    // get Up first and then false. A second call finds both flags cleared and reports nothing.
    auto loseFocus = [&] {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        release(x, y);
        if (impl.focused) Deliver(impl.callbacks.focus, false);
        impl.focused = false;
    };
    // Closing one window can bring both SDL_WINDOWEVENT_CLOSE and SDL_QUIT; the closed flag lets
    // only the first through. The order seen outside is Up, focus false, quit.
    auto close = [&] {
        if (impl.closed) return;
        loseFocus();
        impl.closed = true;
        if (impl.callbacks.quit) impl.callbacks.quit();
    };

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // An event the filter claims by returning true never reaches the handling below.
        if (impl.eventFilter && impl.eventFilter(event)) continue;
        switch (event.type) {
        case SDL_QUIT: close(); break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_F1 && !event.key.repeat && impl.debugPanelKey) impl.debugPanelKey();
            break;
        case SDL_MOUSEBUTTONDOWN:
            // A press must start on the reference screen, but the Drag and Up that follow are
            // delivered wherever the mouse is, so a drag may leave it.
            if (event.button.button == SDL_BUTTON_LEFT && !impl.pressed &&
                Mapping().OnScreen(Mapping().WindowToScreen({event.button.x, event.button.y}))) {
                impl.pressed = true;
                pointer(PointerPhase::Down, event.button.x, event.button.y);
            }
            break;
        case SDL_MOUSEMOTION:
            if (impl.pressed) pointer(PointerPhase::Drag, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) release(event.button.x, event.button.y);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST: loseFocus(); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                if (!impl.focused) Deliver(impl.callbacks.focus, true);
                impl.focused = true;
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                if (!impl.minimised) Deliver(impl.callbacks.pause, true);
                impl.minimised = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
                if (impl.minimised) Deliver(impl.callbacks.pause, false);
                impl.minimised = false;
                break;
            case SDL_WINDOWEVENT_CLOSE: close(); break;
            default: break;
            }
            break;
        default: break;
        }
    }
    return !impl.closed;
}

} // namespace hf
