/*
 * Checks that haptic requests turn into the right calls on a fake vibration device, and into none
 * while vibration is off or the world is gone. One table pairs each request function with the
 * device call it must cause, and two tests walk it. The store is created first because the
 * vibration setting lives there.
 */
#include "game/Haptic.h"

#include "support/GameStateFixture.h"

namespace hf::game::test {
namespace {

using Request = FakeVibrationDevice::Request;
using HapticTest = GameStateFixture;

struct HapticCase {
    const char* name;
    void (*request)();
    Request expected;
};

// Light and Selection share one expected pulse, so the device cannot tell them apart. A new
// request function needs a row here to be covered by both loops.
const HapticCase Cases[] = {
    {"Medium", &Haptic::Medium, FakeVibrationDevice::PulseRequest(40, 120)},
    {"Heavy", &Haptic::Heavy, FakeVibrationDevice::PulseRequest(80, 255)},
    {"Light", &Haptic::Light, FakeVibrationDevice::PulseRequest(20, 40)},
    {"Selection", &Haptic::Selection, FakeVibrationDevice::PulseRequest(20, 40)},
    {"Success", &Haptic::Success, FakeVibrationDevice::PatternRequest(VibrationPattern::Success)},
    {"Warning", &Haptic::Warning, FakeVibrationDevice::PatternRequest(VibrationPattern::Warning)},
    {"Failure", &Haptic::Failure, FakeVibrationDevice::PatternRequest(VibrationPattern::Failure)},
    {"Vibrate", &Haptic::Vibrate, FakeVibrationDevice::PatternRequest(VibrationPattern::Vibrate)},
    {"Default", &Haptic::Default, FakeVibrationDevice::PatternRequest(VibrationPattern::DeviceDefault)},
};

TEST_F(HapticTest, EachRequestReachesTheDeviceOnceWhileVibrationIsOn) {
    CreateStore();
    for (const HapticCase& c : Cases) {
        // Counting from here catches a request sent twice, which comparing the last entry alone
        // would miss.
        const std::size_t before = vibration->Requests().size();
        c.request();
        ASSERT_EQ(vibration->Requests().size(), before + 1) << c.name;
        EXPECT_EQ(vibration->Requests().back(), c.expected) << c.name;
    }
}

TEST_F(HapticTest, WithVibrationOffNothingReachesTheDevice) {
    CreateStore();
    GameValues::SetVibrationSettings(false);
    for (const HapticCase& c : Cases) c.request();
    EXPECT_TRUE(vibration->Requests().empty());

    GameValues::SetVibrationSettings(true);  // read at each request
    Haptic::Medium();
    EXPECT_EQ(vibration->Requests().size(), 1u);
}

TEST_F(HapticTest, RequestsAfterTheWorldEndedAreDropped) {
    CreateStore();
    // Ending the world clears the services pointer, so Heavy has to cope with null.
    world.reset();
    ASSERT_EQ(GameValues::PlatformServices(), nullptr);
    Haptic::Heavy();  // must not reach the services of the world that ended
}

} // namespace
} // namespace hf::game::test
