/*
 * Checks a registry of named containers whose properties and actions reach program data through
 * functions given at registration. The fixture registers one container over a shared Cheats
 * struct; the tests then look entries up by name, call them and compare the struct. Bad
 * registrations and bad writes must throw and leave everything as it was.
 */
#include "engine/platform/DebugPanelRegistry.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace hf {
namespace {

using Registry = DebugPanelRegistry;

struct Cheats {
    bool godMode = false;
    int level = 1;
    float speed = 1;
    std::string name = "sword";
    int gems = 0;
};

class DebugPanelRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each Add call returns the container, so the calls chain, and their order is what the
        // category test relies on. The functions capture the fixture and work on its struct when
        // called, not on a copy taken here.
        registry.Add("Cheats")
            .AddBool("GodMode", "GodMode", [this] { return cheats.godMode; }, [this](bool v) { cheats.godMode = v; })
            .AddInt("Level", "", [this] { return cheats.level; }, [this](int v) { cheats.level = v; })
            .AddFloat("Speed", "Tuning", [this] { return cheats.speed; }, [this](float v) { cheats.speed = v; })
            .AddText("Weapon", "Tuning", [this] { return cheats.name; })
            .AddAction("Get1000Gems", "", [this] { cheats.gems += 1000; })
            .AddAction("Reset", "Danger", [] {});
    }

    Registry registry;
    Cheats cheats;
};

TEST_F(DebugPanelRegistryTest, PropertiesReadAndWriteThroughTheirFunctions) {
    auto& container = *registry.Find("Cheats");
    container.FindProperty("GodMode")->Set(true);
    container.FindProperty("Level")->Set(7);
    container.FindProperty("Speed")->Set(0.5f);
    // Changed behind the registry's back after registration: Get must call the getter again and so
    // return "axe".
    cheats.name = "axe";

    EXPECT_TRUE(cheats.godMode);
    EXPECT_EQ(cheats.level, 7);
    EXPECT_FLOAT_EQ(cheats.speed, 0.5f);
    EXPECT_EQ(std::get<int>(container.FindProperty("Level")->Get()), 7);
    EXPECT_EQ(std::get<std::string>(container.FindProperty("Weapon")->Get()), "axe");
    EXPECT_EQ(container.FindProperty("Speed")->kind, Registry::Kind::Float);
}

TEST_F(DebugPanelRegistryTest, RefusedWritesLeaveTheValueAlone) {
    auto& container = *registry.Find("Cheats");
    EXPECT_TRUE(container.FindProperty("Weapon")->ReadOnly());
    // No setter was given for Weapon. The value is a real std::string, so the refusal cannot come
    // from a wrong type.
    EXPECT_THROW(container.FindProperty("Weapon")->Set(std::string("axe")), std::logic_error);
    // Types have to match exactly: a float is not narrowed to int, nor is the int 1 below taken as
    // a bool.
    EXPECT_THROW(container.FindProperty("Level")->Set(2.0f), std::logic_error);
    EXPECT_THROW(container.FindProperty("GodMode")->Set(1), std::logic_error);
    EXPECT_EQ(cheats.name, "sword");
    EXPECT_EQ(cheats.level, 1);
    EXPECT_FALSE(cheats.godMode);
}

TEST_F(DebugPanelRegistryTest, ActionsRunAndCategoriesKeepFirstAppearanceOrder) {
    auto& container = *registry.Find("Cheats");
    container.FindAction("Get1000Gems")->run();
    container.FindAction("Get1000Gems")->run();
    EXPECT_EQ(cheats.gems, 2000);
    // A category is listed once, where it first appears. The empty one counts too, and is shared
    // by Level and Get1000Gems.
    EXPECT_EQ(container.Categories(), (std::vector<std::string>{"GodMode", "", "Tuning", "Danger"}));
    EXPECT_EQ(container.FindAction("Missing"), nullptr);
}

TEST_F(DebugPanelRegistryTest, BadRegistrationsAreRefused) {
    auto& container = *registry.Find("Cheats");
    EXPECT_THROW(registry.Add("Cheats"), std::invalid_argument);
    EXPECT_THROW(registry.Add(""), std::invalid_argument);
    // Properties and actions share one set of names, so an action cannot be called Level.
    EXPECT_THROW(container.AddAction("Level", "", [] {}), std::invalid_argument);
    // An empty function is refused at registration, before anything could call it.
    EXPECT_THROW(container.AddInt("Other", "", {}), std::invalid_argument);
    EXPECT_THROW(container.AddAction("Run", "", {}), std::invalid_argument);
    // The refused calls must leave no half-added entry: four properties and two actions remain
    // from SetUp.
    EXPECT_EQ(container.Properties().size(), 4u);
    EXPECT_EQ(container.Actions().size(), 2u);
}

TEST_F(DebugPanelRegistryTest, ContainersKeepRegistrationOrderAndCanBeRemoved) {
    registry.Add("Audio");
    registry.Add("Ads");
    auto names = [this] {
        std::vector<std::string> result;
        for (const auto* c : registry.Containers()) result.push_back(c->Name());
        return result;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Cheats", "Audio", "Ads"}));
    EXPECT_TRUE(registry.Remove("Audio"));
    // Remove tells whether there was anything to remove, so the second call returns false.
    EXPECT_FALSE(registry.Remove("Audio"));
    EXPECT_EQ(names(), (std::vector<std::string>{"Cheats", "Ads"}));
    EXPECT_NE(registry.Find("Cheats")->FindProperty("Level"), nullptr);
}

} // namespace
} // namespace hf
