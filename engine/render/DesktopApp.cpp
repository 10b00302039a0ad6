/*
 * Ties the window, the renderer and the developer panel into one frame loop. Each turn pumps
 * events, measures the time since the last turn, has the callback fill a cleared draw list, draws
 * it with the panel on top, presents, and sleeps off the rest of the frame. RenderOnce and Present
 * also work without the loop; Screenshot belongs between them, while the back buffer still holds
 * the picture.
 */
#include "engine/render/DesktopApp.h"

#include "engine/render/DebugPanelView.h"
#include "engine/render/PngWriter.h"
#include "engine/render/GlRenderer.h"

#include <SDL.h>

#include <algorithm>

namespace hf {

// The window comes first because the panel's constructor uses its GL context.
DesktopApp::DesktopApp(const Window::Options& options)
    : _window(std::make_unique<Window>(options)), _renderer(std::make_unique<GlRenderer>()),
      _panel(std::make_unique<DebugPanelView>(*_window)) {
    _drawList.screenSize = options.screenSize;
    _window->SetDebugPanelKey([this] { _panel->SetVisible(!_panel->Visible()); });
}

// The panel and the renderer hold GL objects: they go before the window's context.
DesktopApp::~DesktopApp() {
    _panel.reset();
    _renderer.reset();
}

void DesktopApp::SetCallbacks(WindowCallbacks callbacks) { _window->SetCallbacks(std::move(callbacks)); }

void DesktopApp::SetDebugPanel(DebugPanelRegistry* registry) { _panel->SetRegistry(registry); }

void DesktopApp::SetDebugPanelVisible(bool visible) { _panel->SetVisible(visible); }

bool DesktopApp::DebugPanelVisible() const { return _panel->Visible(); }

void DesktopApp::Run(const FrameCallback& frame, int framesPerSecond) {
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    _framesPerSecond = framesPerSecond;
    Uint64 previous = SDL_GetPerformanceCounter();
    // A RequestQuit made before Run is forgotten here; one made during a frame takes effect after
    // that frame is presented.
    _quitRequested = false;
    while (!_quitRequested && _window->PumpEvents()) {
        Uint64 start = SDL_GetPerformanceCounter();
        // Subtracting whole ticks and dividing in double keeps precision that a large counter
        // would lose in a float.
        float delta = static_cast<float>(static_cast<double>(start - previous) / frequency);
        previous = start;
        _drawList.Clear();
        frame(delta, _drawList);
        RenderOnce(_drawList);
        Present();
        // Vsync may be missing (software GL, some compositors): never run faster than asked.
        const double frameSeconds = 1.0 / std::max(_framesPerSecond, 1);
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
        // At 60 frames a second the budget is 16.67 ms, so a frame that took 5 ms sleeps 11, the
        // fraction being cut off. A rate of zero or less counts as 1.
        if (spent < frameSeconds) SDL_Delay(static_cast<Uint32>((frameSeconds - spent) * 1000.0));
    }
}

void DesktopApp::RenderOnce(const DrawList& drawList) {
    _renderer->Render(drawList, _window->DrawableSize(), _window->Mapping().Viewport());
    _panel->Draw();
}

void DesktopApp::Present() { _window->Present(); }

bool DesktopApp::Screenshot(const std::string& path) const {
    glm::ivec2 size = _window->DrawableSize();
    auto pixels = _renderer->ReadBackBuffer(size);
    // The window is opaque; translucent draws must not make the picture see-through.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return PngWriter::Write(path, size.x, size.y, pixels, PngWriter::RowOrder::BottomUp);
}

} // namespace hf
