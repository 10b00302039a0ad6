/*
 * Covers the path of a weapon from pickup or selection to the hero's hand. WeaponSwitcher shows
 * one of its ready-made models by number, either recorded as the selection or lent by a booster
 * until the level refreshes. WeaponBooster picks a weapon the player does not own and offers it to
 * the first body part that touches it. WeaponController instead builds the equipped weapon as an
 * object from its configs and replaces it when the equip event is raised.
 */
#include "game/Weapons/WeaponSwitcher.h"

#include "support/BootFixture.h"
#include "game/Player/CollisionDetection.h"
#include "game/Weapons/WeaponBooster.h"
#include "game/Weapons/WeaponController.h"
#include "game/Configs/Weapons/WeaponDataConfig.h"
#include "game/Configs/Weapons/WeaponDataConfigs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/ParticleSystem.h"
#include "support/CaseName.h"

namespace hf::game::test {
namespace {

class WeaponSwitcherTest : public BootFixture {
protected:
    WeaponSwitcherTest() : BootFixture(PhysicsFrames) {}
    int Warnings(const std::string& from) const { return log.Count(LogLevel::Warning, from); }
    WeaponSwitcher& Switcher() const { return *WeaponSwitcher::Instance(); }
    // Gives the index of the single active model, -1 when none is active and -2 when several are.
    // With models 2 and 4 active, the loop goes from -1 to 2 and then to -2, and a further one
    // leaves it at -2.
    int Shown() const {
        int shown = -1;
        for (std::size_t i = 0; i < Switcher().weapons.size(); ++i)
            if (Switcher().weapons[i]->ActiveSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }
    bool EffectPlays() const { return Switcher().boosterEffect.front()->IsPlaying(); }
    // Puts the effect in a known idle state, so that if it plays afterwards the switch under test
    // must have started it.
    void StopEffect() const { Switcher().boosterEffect.front()->Stop(); Switcher().boosterEffect.front()->Clear(); }
};

TEST_F(WeaponSwitcherTest, SwitchShowsOneModelSetsTheCentreAndRecords) {
    EXPECT_EQ(Shown(), 0) << "the recorded weapon shows from the start";
    struct Case {
        int weapon;
        bool vfx;
        int shown;
        Vec3 com;
        bool effect;
    };
    // The rows build on one another. The second 5 plays no effect because that model is already
    // shown, and 9 plays it because 2 was shown before. Numbers outside the models are pulled to
    // the nearest end: 9 becomes 5 and -3 becomes 0.
    for (const Case& c : {Case{5, true, 5, Vec3(0, 1, 0), true}, Case{5, true, 5, Vec3(0, 1, 0), false},
                          Case{2, false, 2, Vec3(0, 1.4f, 0), false}, Case{9, true, 5, Vec3(0, 1, 0), true},
                          Case{-3, false, 0, Vec3(0, 1.4f, 0), false}}) {
        StopEffect();
        // All three flags start at the wrong value, so each switch has to reset them itself,
        // including the one to the weapon already shown.
        Sword().collided = Sword().collidedWithCube = true;
        Hero().canCollide = false;
        Switcher().SwitchWeapon(c.weapon, c.vfx);
        EXPECT_EQ(Shown(), c.shown) << c.weapon;
        EXPECT_EQ(Sword().Rb().CenterOfMass(), c.com) << c.weapon;
        EXPECT_EQ(EffectPlays(), c.effect) << c.weapon;
        // The number recorded is the one shown after clamping, not the one asked for.
        EXPECT_EQ(GameValues::GetSelectedWeapon(), c.shown) << c.weapon;
        EXPECT_FALSE(Sword().collided || Sword().collidedWithCube) << c.weapon;
        EXPECT_TRUE(Hero().canCollide) << c.weapon;
    }
    EXPECT_EQ(Warnings("WeaponSwitcher"), 2) << "both numbers outside the models are reported";
}

// Unlike SwitchWeapon, the booster path plays the effect even when the model does not change, and
// ignores a number outside the models where the other clamps it. The recorded selection stays 0
// throughout, which is what the refresh goes back to.
TEST_F(WeaponSwitcherTest, BoosterWeaponIsShownUnrecordedUntilRefresh) {
    StopEffect();
    Switcher().SwitchToWeaponFromBooster(0);
    EXPECT_TRUE(EffectPlays()) << "even for the weapon already shown";
    Switcher().SwitchToWeaponFromBooster(3);
    EXPECT_EQ(Shown(), 3);
    EXPECT_EQ(GameValues::GetSelectedWeapon(), 0);
    Switcher().SwitchToWeaponFromBooster(6);
    EXPECT_EQ(Shown(), 3) << "a number without a model is ignored";
    EXPECT_EQ(Warnings("WeaponSwitcher"), 1);
    GameEvents::RefreshLevel.Raise();
    EXPECT_EQ(Shown(), 0);
}

class WeaponBoosterTest : public BootFixture {
protected:
    WeaponBoosterTest() : BootFixture(PhysicsFrames) {}
    WeaponBooster& MakeBooster(int weaponId) {
        Object& root = world->CreateObject("Booster");
        // The booster stays inactive while its id, child and meshes are filled in, because its
        // start reads them.
        root.SetActive(false);
        auto& booster = root.AddComponent<WeaponBooster>();
        booster.weaponId = weaponId;
        booster.child = &world->CreateObject("Child", &root);
        for (int i = 0; i < 5; ++i) {
            Object& mesh = world->CreateObject("Mesh" + std::to_string(i + 1), &root);
            // Hidden at first, so a mesh found active later was shown by the booster.
            mesh.SetActive(false);
            booster.weaponMeshes.emplace_back(&mesh);
        }
        root.SetActive(true);
        // One frame lets the start run, so the returned booster has already settled on its weapon.
        world->Frame(FrameSeconds());
        return booster;
    }
};

// Owned weapons are listed by their text ids, which run one ahead of the booster's numbers: weapon
// 1 is "002" and weapon 5 is "006". In the second case 1 and 2 are owned, so the start moves on to
// 3. An authored number outside 1 to 5 ends at 1.
struct BoosterCase {
    const char* name;
    std::vector<std::string> owned;
    int authored, expected;
};

class BoosterStartTest : public WeaponBoosterTest, public ::testing::WithParamInterface<BoosterCase> {};

TEST_P(BoosterStartTest, StartMovesOnToAWeaponNotOwned) {
    const BoosterCase& c = GetParam();
    // Ownership has to be stored before the booster is made, since its start decides from it.
    for (const std::string& id : c.owned) GameValues::AddWeapon(id);
    WeaponBooster& booster = MakeBooster(c.authored);
    EXPECT_EQ(booster.weaponId, c.expected);
    // Booster numbers begin at 1 and the mesh list at 0, hence the shift by one.
    EXPECT_TRUE(booster.weaponMeshes[static_cast<std::size_t>(c.expected - 1)]->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Owned, BoosterStartTest,
                         ::testing::Values(BoosterCase{"first not owned keeps it", {}, 1, 1},
                                           BoosterCase{"skips the owned", {"002", "003"}, 1, 3},
                                           BoosterCase{"wraps past the last", {"006"}, 5, 1},
                                           BoosterCase{"above the list", {}, 7, 1},
                                           BoosterCase{"below the list", {}, 0, 1}),
                         hf::test::CaseName());

// With all five owned there is nothing left to offer, and the search must end by hiding the
// booster instead of going round again.
TEST_F(WeaponBoosterTest, FiveOwnedHideTheBooster) {
    for (const char* id : {"002", "003", "004", "005", "006"}) GameValues::AddWeapon(id);
    EXPECT_FALSE(MakeBooster(1).GetObject().ActiveSelf());
}

int boosterRaises = 0;
int boosterWeapon = 0;
void CountBooster(int weapon) {
    ++boosterRaises;
    boosterWeapon = weapon;
}

TEST_F(WeaponBoosterTest, OnlyTheFirstBodyPartPicksItUp) {
    boosterRaises = 0;
    GameEvents::WeaponBooster.Subscribe(&CountBooster);
    WeaponBooster& booster = MakeBooster(2);
    Object& blade = world->CreateObject("Blade");
    // This object has a collider but no CollisionDetection, which the body parts found below do
    // have.
    booster.OnTriggerEnter(blade.AddComponent<BoxCollider>());
    EXPECT_FALSE(booster.triggered) << "the sword does not pick it up";
    std::vector<CollisionDetection*> parts;
    Hero().GetObject().GetComponentsInChildren(parts);
    ASSERT_GE(parts.size(), 2u);
    booster.OnTriggerEnter(*parts[0]->GetComponent<Collider>());
    // A second part of the same body touches the booster; the tally must stay at 1, or one pickup
    // would be granted twice.
    booster.OnTriggerEnter(*parts[1]->GetComponent<Collider>());
    GameEvents::WeaponBooster.Unsubscribe(&CountBooster);
    EXPECT_EQ(boosterRaises, 1);
    EXPECT_EQ(boosterWeapon, 2);
    EXPECT_FALSE(booster.child->ActiveSelf());
    // The switcher's list is indexed by the weapon number itself, without the shift used for the
    // booster's meshes.
    EXPECT_TRUE(WeaponSwitcher::Instance()->weapons[2]->ActiveSelf());
}

TEST_F(WeaponSwitcherTest, ControllerRebuildsTheEquippedWeaponAndRefusesAnUnknownType) {
    WeaponController& controller = *WeaponController::Instance();
    GameEvents::StartLevel.Raise(LevelConfig());
    ASSERT_TRUE(controller.equipWeapon);
    Object* first = controller.equipWeapon.Get();
    EXPECT_EQ(first->Parent(), controller.transform.Get());
    EXPECT_EQ(first->Name(), "DefaultSword");
    EXPECT_EQ(GameValues::CurrentEquipWeaponConfig, controller.equipWeaponConfig);
    GameEvents::EquipWeapon.Raise();
    // Equipping builds a new object even for the same weapon type, so a pointer to the previous
    // one must not be kept across the event.
    EXPECT_TRUE(first->IsDestroyed());

    // An empty set of configs makes the current type unknown. The controller then ends up with no
    // weapon at all and logs one warning, instead of keeping the old one.
    controller.weaponDataConfigs = std::make_shared<WeaponDataConfigs>();
    GameEvents::EquipWeapon.Raise();
    EXPECT_FALSE(controller.equipWeapon);
    EXPECT_EQ(Warnings("WeaponController"), 1);
}

} // namespace
} // namespace hf::game::test
