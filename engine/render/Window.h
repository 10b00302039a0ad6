#pragma once
// The desktop window: SDL2 with an OpenGL 3.3 core context, portrait, showing
// the reference screen scaled to fit. Mouse input becomes the finger, in
// reference-screen pixels with y up from the bottom-left corner.
#include "engine/render/ScreenMapping.h"
#include "engine/ui/PointerEventData.h"

#include <functional>
#include <memory>
#include <string>

namespace hf {

struct WindowCallbacks {
    std::function<void(PointerPhase, const glm::vec2&)> pointer;
    std::function<void(bool)> focus;  // false when focus is lost
    std::function<void(bool)> pause;  // true when minimised
    std::function<void()> quit;       // after focus loss, when the window closes
};

class Window {
public:
    struct Options {
        std::string title = "Hiltfall";
        glm::vec2 screenSize{1125.0f, 2436.0f};
        float displayHeightFraction = 0.9f;
        glm::ivec2 size{0, 0};  // 0 x 0: fit the display
        bool vsync = true;
        bool hidden = false;
    };

    // Whether SDL can open a display here (false in a plain headless shell, where SDL
    // would only draw off screen unless SDL_VIDEODRIVER asks for that).
    static bool DisplayAvailable();

    // Throws std::runtime_error when no window or no 3.3 core context can be made.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void SetCallbacks(WindowCallbacks callbacks);
    void SetDebugPanelKey(std::function<void()> pressed);  // F1

    // Handles pending events; false once the window was closed.
    bool PumpEvents();
    void Present();

    glm::ivec2 DrawableSize() const;
    ScreenMapping Mapping() const;
    const Options& GetOptions() const { return _options; }

private:
    friend class DebugPanelView;
    struct Impl;

    Options _options;
    std::unique_ptr<Impl> _impl;
};

} // namespace hf
