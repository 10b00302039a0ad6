/*
 * Builds a small interface by hand and switches it off and on through the disabler, counting how
 * many of its five components are enabled. The blood flag is static and is checked next to them,
 * since it follows the same two calls.
 */
#include <gtest/gtest.h>

#include "game/UI/UIDisabler.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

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
    // Canvases, a camera and images share the Component base, so one array can hold them all.
    // Adding the bool from Enabled() counts 1 for each enabled entry.
    const Component* five[] = {disabler.uiCanvas.Get(), disabler.shopCanvas.Get(), disabler.uiCamera.Get(),
                               disabler.joystickBG.Get(), disabler.joystick.Get()};
    const auto enabledCount = [&] {
        int count = 0;
        for (const Component* component : five) count += component->Enabled();
        return count;
    };
    EXPECT_EQ(UIDisabler::Instance(), &disabler);
    // The flag is shared by the whole process. If it were already set, the check after DisableUI
    // would prove nothing.
    ASSERT_FALSE(UIDisabler::disableBlood);

    disabler.DisableUI();
    disabler.DisableUI();
    EXPECT_EQ(enabledCount(), 0);
    EXPECT_TRUE(UIDisabler::disableBlood);
    // The switch does not hold them off: another step may show one again.
    disabler.joystick->SetEnabled(true);
    EXPECT_TRUE(UIDisabler::disableBlood);

    // One call undoes two DisableUI calls, so no depth is kept. The joystick is already on by now
    // and simply stays on, which gives 5 again.
    disabler.EnableUI();
    EXPECT_EQ(enabledCount(), 5);
    EXPECT_FALSE(UIDisabler::disableBlood);
}

} // namespace
} // namespace hf::game::test
