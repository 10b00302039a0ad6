#pragma once
// A world whose Platform has fake services, and a GameValues store created in it
// over a given stored record and authored level list.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/Configs/LevelConfig.h"
#include "game/Configs/LevelConfigs.h"
#include "game/Data/PrefsSerialization.h"
#include "game/Data/GameValues.h"
#include "support/LogCapture.h"
#include "engine/core/World.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/testing/FakeVibrationDevice.h"
#include "engine/platform/Platform.h"

namespace hf::game::test {

class GameStateFixture : public ::testing::Test {
protected:
    static constexpr const char* Key = PrefsSerialization::KeyToData;

    GameStateFixture() {
        for (int i = 0; i < 7; ++i) {
            auto level = std::make_shared<LevelConfig>();
            level->LevelName = i + 1;
            authored->levels.push_back(level);
        }
        Install(std::make_unique<MemoryPreferences>());
    }

    void Install(std::unique_ptr<MemoryPreferences> preferences) {
        prefs = preferences.get();
        auto device = std::make_unique<FakeVibrationDevice>();
        vibration = device.get();
        Platform& platform = world->GetSystem<Platform>();
        platform.SetPreferences(std::move(preferences));
        platform.SetVibrationDevice(std::move(device));
    }

    // Content binds fields before creation; an inactive object gives the same order.
    GameValues& CreateStore() {
        Object& object = world->CreateObject("GameState");
        object.SetActive(false);
        GameValues& store = object.AddComponent<GameValues>();
        store.levelList = authored;
        object.SetActive(true);
        return store;
    }

    // Ends this run and starts the next over the same stored data: a quit saves first,
    // a kill (quit false) ends it without any notice.
    GameValues& Relaunch(bool quit = true) {
        if (quit) world->SendApplicationQuit();
        auto kept = std::make_unique<MemoryPreferences>(*prefs);
        world = std::make_unique<World>();
        Install(std::move(kept));
        return CreateStore();
    }

    std::string Stored() const { return prefs->GetString(Key); }

    hf::test::LogCapture log;
    std::shared_ptr<LevelConfigs> authored = std::make_shared<LevelConfigs>();
    std::unique_ptr<World> world = std::make_unique<World>();
    MemoryPreferences* prefs = nullptr;
    FakeVibrationDevice* vibration = nullptr;
};

} // namespace hf::game::test
