#pragma once
// The shipped boot scene flown through the pointer as a finger would fly it: the pointer
// pressed, pushed toward directions for given times, and lifted, one physics step a frame.
// A test looks at what every step left in AfterStep.
#include <cmath>
#include <string>
#include <vector>

#include "game/Creators/CharacterCreator.h"
#include "game/Player/Player.h"
#include "game/Player/SwordController.h"
#include "support/GameStateFixture.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/ui/UiSystem.h"

namespace hf::game::test {

// One stretch of a flight: the finger pushed at `degrees` (0 = right, 90 = up) for `seconds`.
struct Push {
    float degrees;
    float seconds;
};

class PointerFlightFixture : public GameStateFixture {
protected:
    static constexpr float Step = 0.02f;  // game seconds of one frame, one physics step
    static constexpr Vec2 Press{562, 1218};

    // The boot scene; with a level number, over a record that stands at that level.
    void Boot(int level = 0) {
        if (level > 0) prefs->SetString(Key, "{\"currentLevel\":" + std::to_string(level - 1) + "}");
        world->Instantiate(*world->GetSystem<Assets>().Load<Template>("scenes/Boot.json"));
    }

    // What a test checks after every step.
    virtual void AfterStep() {}

    void Advance() {
        world->Frame(Step);
        AfterStep();
    }

    void Run(float seconds) {
        for (int i = 0; i < Frames(seconds); ++i) Advance();
    }

    void Fly(const std::vector<Push>& pushes) {
        UiSystem& ui = world->GetSystem<UiSystem>();
        ui.PostPointer(PointerPhase::Down, Press);
        Advance();
        Vec2 at = Press;
        for (const Push& push : pushes) {
            const float radians = glm::radians(push.degrees);
            at = Press + Vec2(std::cos(radians), std::sin(radians)) * 400.0f;
            for (int i = 0; i < Frames(push.seconds); ++i) {
                ui.PostPointer(PointerPhase::Drag, at);
                Advance();
            }
        }
        ui.PostPointer(PointerPhase::Up, at);
        Advance();
    }

    Player& Hero() const { return *CharacterCreator::Current(); }
    SwordController& Sword() const { return *SwordController::Instance(); }

private:
    static int Frames(float seconds) { return static_cast<int>(seconds / Step + 0.5f); }
};

} // namespace hf::game::test
