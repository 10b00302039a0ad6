#pragma once
// The shipped boot scene built in a world with fake platform services: the game state,
// the sword with its weapon models, the sound switch, the weapon controller and a hero
// hanging from the sword. Time runs by a fake clock in frames of 0.02 s of real time.
#include <gtest/gtest.h>

#include "game/Creators/CharacterCreator.h"
#include "game/GameEvents.h"
#include "support/GameStateFixture.h"
#include "game/Player/Player.h"
#include "game/Player/SwordController.h"
#include "game/UI/UIDisabler.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/JoystickBase.h"

namespace hf::game::test {

// Feeds the sword the input an on-screen joystick would give it.
class TestJoystick : public JoystickBase {
public:
    void Push(const Vec2& input) { SetInput(input); }
};

class BootSceneFixture : public GameStateFixture {
protected:
    static constexpr float FrameSeconds = 0.02f;

    void SetUp() override {
        SwordController::GodMode = false;
        UIDisabler::disableBlood = false;
        Log::SetEnabled(true);
        CreateStore();
        boot = &world->Instantiate(*world->GetSystem<Assets>().Load<Template>("scenes/Boot.json"));
        world->Frame(FrameSeconds);
    }

    void TearDown() override {
        world->GetTime().timeScale = 1;
        Log::SetEnabled(false);
    }

    void RunReal(float seconds) {
        const int frames = static_cast<int>(seconds / FrameSeconds + 0.5f);
        for (int i = 0; i < frames; ++i) world->Frame(FrameSeconds);
    }

    Player& Hero() const { return *CharacterCreator::Current(); }
    SwordController& Sword() const { return *SwordController::Instance(); }

    TestJoystick& AttachJoystick() {
        auto& joystick = world->CreateObject("Joystick").AddComponent<TestJoystick>();
        Sword().joystick = &joystick;
        return joystick;
    }

    std::size_t Plays() const {
        std::size_t count = 0;
        for (const AudioRecord& record : world->GetSystem<AudioSystem>().Recorder()->Records())
            count += record.kind == AudioRecord::Kind::Play;
        return count;
    }

    int LiveRoots(const std::string& name) const {
        int count = 0;
        for (const auto& root : world->Roots()) count += root->Name() == name && !root->IsDestroyed();
        return count;
    }

    Object* boot = nullptr;
};

} // namespace hf::game::test
