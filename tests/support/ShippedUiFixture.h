#pragma once
// The shipped boot scene over a fresh saved record, after its first frame (the first
// level built), with a count of the hub's StartGame raises.
#include <string>

#include "game/GameEvents.h"
#include "support/GameStateFixture.h"
#include "game/Managers/UiManager.h"
#include "game/ScreensController.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/UiSystem.h"

namespace hf::game::test {

class StartGameCounter : public Component {
public:
    int raises = 0;
    void OnEnable() override { _subscriptions.Add(GameEvents::StartGame, this, &StartGameCounter::Hear); }
    void OnDisable() override { _subscriptions.Clear(); }

private:
    Subscriptions _subscriptions;
    void Hear() { ++raises; }
};

class ShippedUiFixture : public GameStateFixture {
protected:
    static constexpr float Frame = 1.0f / 60;

    ShippedUiFixture() {
        boot = &world->Instantiate(*world->GetSystem<Assets>().Load<Template>("scenes/Boot.json"));
        counter = &world->CreateObject("counter").AddComponent<StartGameCounter>();
        world->Frame(Frame);
    }
    ~ShippedUiFixture() override { Log::SetEnabled(true); }

    Object& Find(const std::string& path) const {
        Object* found = boot->FindChild(path);
        if (!found) throw std::runtime_error("no object " + path + " in the boot scene");
        return *found;
    }
    ScreensController& Screens() const { return *UiManager::Instance()->ScreensController(); }

    // One pointer event in pixels of the 1125 x 2436 screen, then one frame.
    void Pointer(PointerPhase phase, Vec2 position) {
        world->GetSystem<UiSystem>().PostPointer(phase, position);
        world->Frame(Frame);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Frame(Frame);
    }

    Object* boot = nullptr;
    StartGameCounter* counter = nullptr;
};

} // namespace hf::game::test
