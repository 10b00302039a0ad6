#pragma once
// Shows every container of a DebugPanelRegistry in an ImGui window, grouped by
// category: properties as editable widgets (or plain text when read-only) and
// actions as buttons. A throwing option is logged, never fatal.
#include "engine/platform/DebugPanelRegistry.h"
#include "engine/render/Window.h"

namespace hf {

class DebugPanelView {
public:
    explicit DebugPanelView(Window& window);
    ~DebugPanelView();
    DebugPanelView(const DebugPanelView&) = delete;
    DebugPanelView& operator=(const DebugPanelView&) = delete;

    void SetRegistry(DebugPanelRegistry* registry) { _registry = registry; }
    void SetVisible(bool visible) { _visible = visible; }
    bool Visible() const { return _visible; }

    // Draws over whatever the frame holds; nothing while hidden.
    void Draw();

private:
    void DrawContainer(const DebugPanelRegistry::Container& container);
    static void DrawProperty(const std::string& containerName, const DebugPanelRegistry::Property& property);

    Window& _window;
    DebugPanelRegistry* _registry = nullptr;
    bool _visible = false;
};

} // namespace hf
