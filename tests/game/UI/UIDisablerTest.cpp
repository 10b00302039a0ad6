/*
 * Checks the switch that hides the whole interface, first on five hand-made components and then on
 * the booted game. The first test looks at the enabled flags and at the static disableBlood, which
 * follows DisableUI and EnableUI. The second builds the draw list before, during and after hiding,
 * and splits it into what lies under the "UI" object and what lies elsewhere, so that it can tell
 * a hidden interface from a damaged level.
 */
#include <gtest/gtest.h>

#include "game/UI/UIDisabler.h"
#include "support/BootFixture.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace hf::game::test {
namespace {

TEST(UIDisabler, HidesAndShowsTheFiveWithoutCountingAndSwitchesBlood) {
    World world;
    Object& ui = world.CreateObject("UI");
    ui.AddComponent<RectTransform>();
    UIDisabler& disabler = ui.AddComponent<UIDisabler>();
    disabler.uiCanvas = &ui.AddComponent<Canvas>();
    Object& shop = world.CreateObject("Shop");
    shop.AddComponent<RectTransform>();
    disabler.shopCanvas = &shop.AddComponent<Canvas>();
    disabler.uiCamera = &world.CreateObject("UiCamera").AddComponent<Camera>();
    Object& background = world.CreateObject("JoystickBG", &ui);
    background.AddComponent<RectTransform>();
    disabler.joystickBG = &background.AddComponent<Image>();
    Object& knob = world.CreateObject("Joystick", &background);
    knob.AddComponent<RectTransform>();
    disabler.joystick = &knob.AddComponent<Image>();
    // Collected after the fields are wired, since the array holds plain pointers taken from them
    // at this point.
    const Component* five[] = {disabler.uiCanvas.Get(), disabler.shopCanvas.Get(), disabler.uiCamera.Get(),
                               disabler.joystickBG.Get(), disabler.joystick.Get()};
    const auto enabledCount = [&] {
        int count = 0;
        // Adds each component's own flag as 0 or 1. A parent's state plays no part, so the knob
        // counts separately from the background it sits under.
        for (const Component* component : five) count += component->Enabled();
        return count;
    };
    EXPECT_EQ(UIDisabler::Instance(), &disabler);
    // The switch is static and outlives this World, so the test needs it clear on entry; the
    // EnableUI at the end clears it again.
    ASSERT_FALSE(UIDisabler::disableBlood);

    disabler.DisableUI();
    // The second call shows that hides are not nested: two DisableUI calls are undone by the one
    // EnableUI below.
    disabler.DisableUI();
    EXPECT_EQ(enabledCount(), 0);
    EXPECT_TRUE(UIDisabler::disableBlood);
    // The switch does not hold them off: another step may show one again.
    disabler.joystick->SetEnabled(true);
    EXPECT_TRUE(UIDisabler::disableBlood);

    disabler.EnableUI();
    EXPECT_EQ(enabledCount(), 5);
    EXPECT_FALSE(UIDisabler::disableBlood);
}

// The shipped interface during play: hiding it leaves nothing of "UI" drawn (screens,
// shop, settings, HUD, arrows, joystick), while the level's camera, its health bars and
// the touch surface that steers the sword all stay.
class ShippedUIDisablerTest : public BootFixture {
protected:
    ShippedUIDisablerTest() : BootFixture(WithFakeServices) {}
    // Elements drawn from under the "UI" object, and from elsewhere.
    std::pair<int, int> Drawn() {
        UiDrawList list;
        world->GetSystem<UiSystem>().BuildDrawList(list);
        const Object& ui = Find("UI");
        std::pair<int, int> drawn{0, 0};
        for (const UiCanvasDraw& canvas : list.canvases)
            for (const UiDrawItem& item : canvas.items) {
                // An item without an image is taken to be a label, so each item is counted once,
                // by the object that carries it.
                const Object& object = item.image ? item.image->GetObject() : item.label->GetObject();
                ++(object.IsChildOf(ui) ? drawn.first : drawn.second);
            }
        return drawn;
    }
};

TEST_F(ShippedUIDisablerTest, HidingTheInterfaceHidesAllOfItAndNothingOfTheLevel) {
    Boot();
    Tap("TouchCanvas/TouchSurface");
    Seconds(0.5f);
    const auto [interface, level] = Drawn();
    // Without something drawn here, the count of 0 after hiding would prove nothing.
    ASSERT_GT(interface, 0);
    Camera* main = Camera::Main(*world);
    ASSERT_NE(main, nullptr);

    UIDisabler::Instance()->DisableUI();
    // Both halves are compared at once: the interface must fall to 0 while the level keeps exactly
    // the count it had before hiding.
    EXPECT_EQ(Drawn(), std::make_pair(0, level)) << "no interface left, the level's own bars stay";
    EXPECT_FALSE(UIDisabler::Instance()->uiCamera->Enabled());
    EXPECT_EQ(Camera::Main(*world), main) << "the interface camera is not the level's";
    EXPECT_TRUE(main->IsActiveAndEnabled());
    EXPECT_TRUE(Shown("TouchCanvas/TouchSurface")) << "the sword can still be steered";

    UIDisabler::Instance()->EnableUI();
    // Showing must bring back the same number of elements as before, not merely some of them.
    EXPECT_EQ(Drawn().first, interface);
}

} // namespace
} // namespace hf::game::test
