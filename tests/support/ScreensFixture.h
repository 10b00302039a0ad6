#pragma once
// A small interface scene in a content folder of its own: a UiManager, a screens
// controller over a screen list written from a table, and an inactive joystick object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/UI/BaseScreen.h"
#include "game/GameEvents.h"
#include "game/Managers/UiManager.h"
#include "game/ScreensController.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "support/ContentFolder.h"
#include "support/LogCapture.h"

namespace hf::game::test {

// A screen that counts its shows and the hub's Win raises it hears.
class ProbeScreen : public BaseScreen {
public:
    int shows = 0;
    int winsHeard = 0;

    void OnEnable() override { _subscriptions.Add(GameEvents::Win, this, &ProbeScreen::HearWin); }
    void OnDisable() override { _subscriptions.Clear(); }

protected:
    void Show() override {
        BaseScreen::Show();
        ++shows;
    }

private:
    Subscriptions _subscriptions;
    void HearWin() { ++winsHeard; }
};

struct ScreenEntry {
    std::string type;       // as the screen list names it
    std::string component;  // the screen component on the template's top object
};

class ScreensFixture : public ::testing::Test {
protected:
    ScreensFixture() { world.GetSystem<Assets>().SetRoot(content.Root()); }

    // Writes the screen list and the scene, then builds it; the controller's object
    // comes first in the scene when controllerFirst is set.
    void Boot(const std::vector<ScreenEntry>& screens, bool controllerFirst = false) {
        std::string list;
        for (std::size_t i = 0; i < screens.size(); ++i) {
            const std::string index = std::to_string(i);
            content.Write("ui/Screen" + index + ".json",
                          R"({"name": "Screen)" + index + R"(", "id": "top", "components": [{"type": "Canvas"},)"
                              R"( {"type": ")" + screens[i].component + R"(", "fields": {"root": {"ref": "top"}}}]})");
            content.Write("configs/screens/Screen" + index + ".json",
                          R"({"type": "ScreenData", "fields": {"screenType": ")" + screens[i].type +
                              R"(", "prefab": "ui/Screen)" + index + R"(.json"}})");
            list += (i ? ", " : "") + std::string("\"configs/screens/Screen") + index + ".json\"";
        }
        content.Write("configs/Screens.json", R"({"type": "ScreensData", "fields": {"list": [)" + list + "]}}");
        BootScene(controllerFirst);
    }

    void BootScene(bool controllerFirst = false) {
        const std::string manager =
            R"({"name": "UiManager", "components": [{"type": "UiManager", "fields": {)"
            R"("screensController": {"ref": "controller"}, "joystick": {"ref": "joystick"}}}]})";
        const std::string controller =
            R"({"name": "Screens", "id": "controller", "components": [{"type": "ScreensController",)"
            R"( "fields": {"screensData": "configs/Screens.json"}}]})";
        const std::string joystickObject = R"({"name": "Joystick", "id": "joystick", "active": false})";
        content.Write("scenes/UI.json", R"({"name": "UI", "children": [)" +
                                            (controllerFirst ? controller + ", " + manager : manager + ", " + controller) +
                                            ", " + joystickObject + "]}");
        Object& ui = world.Instantiate(*world.GetSystem<Assets>().Load<Template>("scenes/UI.json"));
        _manager = ui.FindChild("UiManager")->GetComponent<UiManager>();
        _controller = ui.FindChild("Screens")->GetComponent<ScreensController>();
        joystick = ui.FindChild("Joystick");
    }

    BaseScreen& Screen(std::size_t index) { return *_controller->Screens().at(index); }
    ProbeScreen& Probe(std::size_t index) { return dynamic_cast<ProbeScreen&>(Screen(index)); }

    // Per created screen: is its root canvas on.
    std::vector<bool> Shown() {
        std::vector<bool> shown;
        for (const auto& screen : _controller->Screens()) shown.push_back(screen->GetComponent<Canvas>()->Enabled());
        return shown;
    }
    std::vector<bool> Active() {
        std::vector<bool> active;
        for (const auto& screen : _controller->Screens()) active.push_back(screen->IsActive());
        return active;
    }

    ScreensController& Controller() { return *_controller; }
    UiManager& Manager() { return *_manager; }

    hf::test::LogCapture log;
    hf::test::ContentFolder content;
    World world;
    Object* joystick = nullptr;

private:
    UiManager* _manager = nullptr;
    ScreensController* _controller = nullptr;
};

// The list the game ships, lobby first.
inline const std::vector<ScreenEntry> GameList{{"Lobby", "LobbyScreen"}, {"InGame", "ProbeScreen"},
                                               {"Win", "BaseScreen"},    {"Fail", "BaseScreen"},
                                               {"RateUs", "BaseScreen"}, {"PopUp", "BaseScreen"}};

} // namespace hf::game::test
