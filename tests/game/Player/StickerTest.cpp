// The blade sticking into walls, ceilings and flying cubes: the roll windows (strict
// bounds, a ceiling window wrapping through 0), the layer masks, the 0.2 s gate after
// a take-off, what sticking does to flight, and the 0.5 s real-time release check.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/MeshRenderer.h"
#include "game/Player/Sticker.h"
#include "game/Props/FlyingCube.h"
#include "support/BootFixture.h"

namespace hf::game::test {
namespace {

// These are layer numbers, as SetLayer takes them. The sticker's masks hold them as bits, so each
// is shifted before it is stored there.
constexpr int WallLayer = 11;
constexpr int CeilingLayer = 12;

class StickerTest : public BootFixture {
protected:
    StickerTest() : BootFixture(PhysicsFrames) {}
    void SetUp() override {
        BootFixture::SetUp();
        sticker = Sword().GetObject().FindChild("Blade")->GetComponent<Sticker>();
        ASSERT_NE(sticker, nullptr);
        // The ceiling window runs from 330 up through 0 to 30. The walls have two windows, 45 to
        // 135 and 225 to 315, one for each side. Setting them here keeps the cases independent of
        // the angles in the content.
        sticker->angle1 = 330, sticker->angle2 = 30;
        sticker->angle3 = 45, sticker->angle4 = 135, sticker->angle5 = 225, sticker->angle6 = 315;
        sticker->wallsLayer = 1 << WallLayer;
        sticker->ceilingLayer = 1 << CeilingLayer;
        Seconds(0.3f);  // past the gate of the sword's first placing
    }

    Collider& Surface(int layer) {
        Object& object = world->CreateObject("Surface");
        object.SetLayer(layer);
        return object.AddComponent<BoxCollider>();
    }
    // Only the rotation changes: the sword is teleported to the place where it already is, turned
    // about z alone.
    void SetRoll(float degrees) { Sword().rb->Teleport(Sword().GetTransform().Position(), math::FromEuler(Vec3(0, 0, degrees))); }
    // The blade entering the collider with the sword at that roll.
    bool Sticks(int layer, float roll) {
        // A stuck sword ignores further touches, so the flag is cleared first; it is also the
        // result that is read back. The handler is called directly, so the surface need not
        // overlap the blade and no physics step has to run.
        Sword().collided = false;
        SetRoll(roll);
        Collider& surface = Surface(layer);
        static_cast<Component*>(sticker)->OnTriggerEnter(surface);
        return Sword().collided;
    }

    std::size_t PlaysOfStick() const {
        std::size_t count = 0;
        // Each comparison adds 0 or 1, so this counts the Play records whose clip name contains
        // "Stick".
        for (const AudioRecord& record : world->GetSystem<AudioSystem>().SilentBackend()->Records())
            count += record.kind == AudioRecord::Kind::Play && record.clip.find("Stick") != std::string::npos;
        return count;
    }

    Sticker* sticker = nullptr;
};

// Wall rolls of 46, 134 and 226 lie inside a window, while 44, 136 and 316 lie just outside. For
// the ceiling, 331 is above 330 and 29 is below 30, so either side of zero sticks. Layer 0 is in
// neither mask, so no roll helps there.
TEST_F(StickerTest, RollWindowsAreStrictAndTheCeilingsWrapsThroughZero) {
    struct Case {
        int layer;
        float roll;
        bool sticks;
    };
    const Case cases[] = {
        {WallLayer, 44, false},    {WallLayer, 46, true},    {WallLayer, 134, true},     {WallLayer, 136, false},
        {WallLayer, 180, false},   {WallLayer, 226, true},   {WallLayer, 316, false},    {WallLayer, 0, false},
        {CeilingLayer, 331, true}, {CeilingLayer, 29, true}, {CeilingLayer, 329, false}, {CeilingLayer, 31, false},
        {CeilingLayer, 180, false}, {0, 90, false},          {0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("layer " + std::to_string(c.layer) + ", roll " + std::to_string(c.roll));
        EXPECT_EQ(Sticks(c.layer, c.roll), c.sticks);
    }
    // A roll equal to a bound (as the sword's rotation gives it back) does not stick.
    struct Bound {
        float Sticker::*angle;
        int layer;
    };
    const Bound bounds[] = {{&Sticker::angle1, CeilingLayer}, {&Sticker::angle2, CeilingLayer}, {&Sticker::angle3, WallLayer},
                            {&Sticker::angle4, WallLayer},    {&Sticker::angle5, WallLayer},    {&Sticker::angle6, WallLayer}};
    for (const Bound& bound : bounds) {
        // The roll is set before it is read, because a trip through the rotation may return a
        // slightly different number. Using the value read back as the bound makes the two exactly
        // equal, so a comparison that let equality through would fail here.
        SetRoll(sticker->*bound.angle);
        const float saved = sticker->*bound.angle;
        sticker->*bound.angle = sticker->Roll();
        EXPECT_FALSE(Sticks(bound.layer, saved)) << "bound " << saved;
        // The bound is put back so that the next one is tried against the original windows.
        sticker->*bound.angle = saved;
    }
}

TEST_F(StickerTest, OneMaskForBothTestsTheWallWindowsOnlyAndAnEmptyMaskMatchesNothing) {
    // With both masks equal, a roll of 0 fits the ceiling window but is refused, and 90 fits a
    // wall window and sticks: the wall test takes the shared layer for itself.
    sticker->ceilingLayer = sticker->wallsLayer;
    EXPECT_FALSE(Sticks(WallLayer, 0)) << "a ceiling roll on the shared layer";
    EXPECT_TRUE(Sticks(WallLayer, 90));
    sticker->wallsLayer = 0;
    sticker->ceilingLayer = 0;
    EXPECT_FALSE(Sticks(0, 90));
    EXPECT_FALSE(Sticks(0, 0));

    // An empty mask gives -1, which is no object's layer, so it cannot be mistaken for layer 0.
    // With bits 11 and 12 both set the result is 12.
    EXPECT_EQ(Sticker::LayerNumber(0), -1);
    EXPECT_EQ(Sticker::LayerNumber(1), 0);
    EXPECT_EQ(Sticker::LayerNumber(1 << WallLayer), WallLayer);
    EXPECT_EQ(Sticker::LayerNumber((1 << WallLayer) | (1 << CeilingLayer)), CeilingLayer) << "the highest layer";
}

// The timer holds the time of the last take-off. No frame runs between the two tries, so the clock
// stands still and only the gap changes: 0.19 s is refused and 0.2 s is enough.
TEST_F(StickerTest, NothingSticksWithinPointTwoSecondsOfATakeOff) {
    const float now = world->GetTime().time;
    Sword().timer = now - 0.19f;
    EXPECT_FALSE(Sticks(WallLayer, 90));
    Sword().timer = now - 0.2f;
    EXPECT_TRUE(Sticks(WallLayer, 90));
}

TEST_F(StickerTest, AWallEndsTheFlightFreezesTheSwordAndOnlyTheNextTouchFreesIt) {
    AttachJoystick();
    Sword().StartFlying();
    // The touch has to come after the 0.2 s gate that the take-off has just started.
    Seconds(0.3f);
    SetRoll(90);
    static_cast<Component*>(sticker)->OnTriggerEnter(Surface(WallLayer));
    EXPECT_TRUE(Sword().collided);
    EXPECT_FALSE(Sword().collidedWithCube);
    EXPECT_TRUE(Sword().rb->IsKinematic());
    EXPECT_FALSE(Sword().active);
    EXPECT_GE(PlaysOfStick(), 1u);

    SetRoll(0);
    static_cast<Component*>(sticker)->OnTriggerEnter(Surface(CeilingLayer));  // ignored while stuck
    // The release check comes 0.5 s after sticking, so by now it has run and found no touch to act
    // on.
    Seconds(0.6f);
    EXPECT_TRUE(Sword().collided) << "no touch: still stuck after the release check";

    // A touch within the 0.5 s takes off at once, and the check takes off once more.
    SetRoll(90);
    Sword().StartFlying();
    Seconds(0.3f);
    static_cast<Component*>(sticker)->OnTriggerEnter(Surface(WallLayer));
    ASSERT_TRUE(Sword().collided);
    Sword().StartFlying();
    // The sword is already free after this take-off, so its flags could not show a second one. A
    // later timer value can, since each take-off stamps it.
    const float takeOff = Sword().timer;
    Seconds(0.6f);
    EXPECT_GT(Sword().timer, takeOff) << "the release check took off again";
    EXPECT_FALSE(Sword().collided);
}

// The cube is on the wall layer, but at a roll of 180 a plain wall is refused, so it is the
// FlyingCube component that lets the sword stick. Unlike a wall it leaves the sword active, and it
// becomes the sword's parent so that the sword moves along with it.
TEST_F(StickerTest, AFlyingCubeTakesTheSwordAtAnyRollAndCarriesItWithoutEndingFlight) {
    AttachJoystick();
    Sword().StartFlying();
    Seconds(0.3f);
    Object& cube = world->CreateObject("Cube");
    cube.SetLayer(WallLayer);
    cube.AddComponent<MeshRenderer>();
    FlyingCube& flying = cube.AddComponent<FlyingCube>();
    flying.colors = {Color{1, 0, 0, 1}};
    Collider& collider = cube.AddComponent<BoxCollider>();
    SetRoll(180);  // no window's roll
    static_cast<Component*>(sticker)->OnTriggerEnter(collider);
    EXPECT_TRUE(Sword().collided);
    EXPECT_TRUE(Sword().collidedWithCube);
    EXPECT_TRUE(Sword().active);
    EXPECT_TRUE(Sword().rb->IsKinematic());
    EXPECT_EQ(Sword().GetObject().Parent(), &cube);
    EXPECT_TRUE(flying.Cycling());
    Sword().StartFlying();
    EXPECT_EQ(Sword().GetObject().Parent(), nullptr) << "the next take-off leaves the cube";
    EXPECT_TRUE(flying.Cycling()) << "and the cube keeps cycling";
}

// A roll of 90 on a wall would otherwise stick. The finished flag is cleared before the dead one
// is set, so each is shown to be enough by itself.
TEST_F(StickerTest, ADeadOrFinishedHeroDoesNotStick) {
    Hero().finished = true;
    EXPECT_FALSE(Sticks(WallLayer, 90));
    Hero().finished = false;
    Hero().isDead = true;
    EXPECT_FALSE(Sticks(WallLayer, 90));
}

} // namespace
} // namespace hf::game::test
