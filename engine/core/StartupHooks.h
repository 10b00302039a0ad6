#pragma once
// Static methods that run once per run, right after the first scene has loaded (the
// front end instantiates the boot scene, then calls SceneLoaded). Hooks are added
// before that, at registration, and run in the order they were added.
//
//   StartupHooks::Add(&DevOptions::OnStartup);
//   world.GetSystem<StartupHooks>().SceneLoaded();
#include <vector>

#include "engine/core/WorldSystem.h"

namespace hf {

class World;

class StartupHooks : public WorldSystem {
public:
    using Hook = void (*)(World&);

    explicit StartupHooks(World& world) : _world(world) {}

    // A hook added twice still runs once.
    static void Add(Hook hook);
    // For whoever added a hook for a while (a test): it runs for no later world.
    static void Remove(Hook hook);
    // Runs every hook for this world the first time; later calls do nothing.
    void SceneLoaded();
    bool HasRun() const { return _ran; }

private:
    static std::vector<Hook>& Hooks();

    World& _world;
    bool _ran = false;
};

} // namespace hf
