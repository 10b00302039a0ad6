#pragma once
// The desktop front end in one object: window, renderer, developer panel (F1)
// and screenshots. The game connects the window callbacks to its input queue
// and lifecycle, then either runs the loop or renders frames itself.
#include "engine/platform/DebugPanelRegistry.h"
#include "engine/render/DrawList.h"
#include "engine/render/Window.h"

#include <functional>
#include <memory>
#include <string>

namespace hf {

class DebugPanelView;
class GlRenderer;

class DesktopApp {
public:
    // Advances the game by one frame of realDeltaSeconds and fills the (cleared) draw list.
    using FrameCallback = std::function<void(float realDeltaSeconds, DrawList& drawList)>;

    static constexpr int DefaultFramesPerSecond = 60;

    // Throws std::runtime_error when there is no display or no suitable GL context.
    explicit DesktopApp(const Window::Options& options = {});
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    Window& GetWindow() { return *_window; }
    void SetCallbacks(WindowCallbacks callbacks);
    void SetDebugPanel(DebugPanelRegistry* registry);
    void SetDebugPanelVisible(bool visible);
    bool DebugPanelVisible() const;

    // Until the window closes or RequestQuit; at most framesPerSecond frames a second,
    // or what SetFramesPerSecond asked for since (the next frame on).
    void Run(const FrameCallback& frame, int framesPerSecond = DefaultFramesPerSecond);
    void SetFramesPerSecond(int framesPerSecond) { _framesPerSecond = framesPerSecond; }
    void RequestQuit() { _quitRequested = true; }

    // Draws into the back buffer (with the panel when shown) without presenting it.
    void RenderOnce(const DrawList& drawList);
    void Present();
    // Writes the back buffer as the last RenderOnce left it, at the window's drawable size.
    bool Screenshot(const std::string& path) const;

private:
    std::unique_ptr<Window> _window;
    std::unique_ptr<GlRenderer> _renderer;
    std::unique_ptr<DebugPanelView> _panel;
    DrawList _drawList;
    bool _quitRequested = false;
    int _framesPerSecond = DefaultFramesPerSecond;
};

} // namespace hf
