/*
 * Draws a registry's options with ImGui on top of the current frame and tells the window which
 * input events ImGui wants. The constructor sets up the ImGui context and its two backends and
 * puts an event filter on the window; the destructor undoes this. While the panel is visible,
 * events pass through that filter and Draw rebuilds the panel from the registry on each call.
 * Options are read, written and run inside Guarded, so one that throws a std::exception is logged
 * and the rest still draws.
 */
#include "engine/render/DebugPanelView.h"

#include "engine/core/Log.h"
#include "engine/render/internal/WindowImpl.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include <exception>

namespace hf {

namespace {

// The exception stops here, so DrawContainer still reaches PopID and Draw still reaches End and
// Render, which keeps ImGui's paired calls balanced.
template <typename F>
void Guarded(const std::string& what, F&& run) {
    try {
        run();
    } catch (const std::exception& error) {
        Log::Error("developer option '" + what + "' failed: " + error.what());
    }
}

// ImGui updates its capture flags in NewFrame, so the answer reflects the last frame the panel
// drew.
bool WantsEvent(const SDL_Event& event) {
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL: return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    // A press of F1 is not claimed even while a text field has the keyboard, so the key that
    // toggles the panel can still hide it.
    case SDL_TEXTINPUT: return io.WantCaptureKeyboard && event.key.keysym.sym != SDLK_F1;
    default: return false;
    }
}

} // namespace

DebugPanelView::DebugPanelView(Window& window) : _window(window) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini left in the working folder
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window._impl->window, window._impl->context);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    // The filter captures this, so the panel must stay at one address and must clear the filter
    // before it dies.
    window._impl->eventFilter = [this](const SDL_Event& event) {
        // While hidden, no ImGui frame is built to use up the events, so they are neither fed to
        // it nor claimed.
        if (!_visible) return false;
        ImGui_ImplSDL2_ProcessEvent(&event);
        return WantsEvent(event);
    };
}

DebugPanelView::~DebugPanelView() {
    // The filter goes first because it calls into ImGui. The rest is torn down in reverse order of
    // set-up, the context last because the backends keep their state in it.
    _window._impl->eventFilter = nullptr;
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void DebugPanelView::Draw() {
    if (!_visible) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({10, 10}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({360, 420}, ImGuiCond_FirstUseEver);
    // The window's close button clears _visible through this pointer. End must follow whatever
    // Begin returns, so it stands outside the if.
    if (ImGui::Begin("Developer options", &_visible)) {
        if (!_registry || _registry->Containers().empty()) ImGui::TextDisabled("No options registered");
        if (_registry) {
            for (const auto* container : _registry->Containers()) DrawContainer(*container);
        }
    }
    ImGui::End();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DebugPanelView::DrawContainer(const DebugPanelRegistry::Container& container) {
    // The name on the ID stack keeps equally labelled options of two containers apart as widgets.
    ImGui::PushID(container.Name().c_str());
    if (ImGui::CollapsingHeader(container.Name().c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
        for (const auto& category : container.Categories()) {
            if (!category.empty()) {
                ImGui::Spacing();
                ImGui::TextDisabled("%s", category.c_str());
                ImGui::Separator();
            }
            for (const auto& property : container.Properties()) {
                if (property.category == category) DrawProperty(container.Name(), property);
            }
            for (const auto& action : container.Actions()) {
                if (action.category != category) continue;
                if (ImGui::Button(action.name.c_str())) Guarded(container.Name() + "." + action.name, action.run);
            }
        }
    }
    ImGui::PopID();
}

void DebugPanelView::DrawProperty(const std::string& containerName, const DebugPanelRegistry::Property& property) {
    using Kind = DebugPanelRegistry::Kind;
    const std::string fullName = containerName + "." + property.name;
    const char* label = property.name.c_str();
    Guarded(fullName, [&] {
        // The widget edits this local copy; the option itself changes only through Set, once the
        // widget reports a change. The std::get calls below need the variant to hold the type that
        // kind names, otherwise they throw and Guarded logs it.
        auto value = property.Get();
        if (property.ReadOnly()) {
            // Numbers go through std::to_string, so a float of 0.5 reads 0.500000.
            std::visit(
                [label](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, std::string>) ImGui::Text("%s: %s", label, v.c_str());
                    else if constexpr (std::is_same_v<T, bool>) ImGui::Text("%s: %s", label, v ? "on" : "off");
                    else ImGui::Text("%s: %s", label, std::to_string(v).c_str());
                },
                value);
            return;
        }
        // Numbers and text apply on Enter (or the step buttons), not on every keystroke.
        const auto applyOnEnter = ImGuiInputTextFlags_EnterReturnsTrue;
        switch (property.kind) {
        case Kind::Bool:
            if (ImGui::Checkbox(label, &std::get<bool>(value))) property.Set(value);
            break;
        case Kind::Int:
            if (ImGui::InputInt(label, &std::get<int>(value), 1, 10, applyOnEnter)) property.Set(value);
            break;
        case Kind::Float:
            if (ImGui::InputFloat(label, &std::get<float>(value), 0.1f, 1.0f, "%.3f", applyOnEnter)) property.Set(value);
            break;
        case Kind::Text:
            if (ImGui::InputText(label, &std::get<std::string>(value), applyOnEnter)) property.Set(value);
            break;
        }
    });
}

} // namespace hf
