#pragma once
// PhysicsWorld: the world's rigid-body simulation, stepped once per fixed step.
// Per step: kinematic bodies and moved objects are read into the physics, the world
// steps (locked: nothing is called back), dynamic bodies write their poses back; then
// contact-begin and trigger-entry are dispatched, each receiver re-checked first.
//
// Dispatch: a contact-begin or trigger-entry goes to the components of the collider's
// own object and, if different, of its body's object. Each pair of colliders begins once
// per new touch. Contacts need a dynamic body on one side; triggers a body (kinematic
// counts) on one side.
//
// A world whose Assets database exists when physics is first used takes its layers,
// matrix and gravity from settings/Physics.json under the content root, if present.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/MathUtil.h"
#include "engine/core/WorldSystem.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/SolverSettings.h"

namespace hf {

class World;
class Assets;
class Collider;
namespace physics {
class PhysicsScene;
}

class PhysicsWorld : public WorldSystem {
public:
    static constexpr const char* ProjectSettingsPath = "settings/Physics.json";

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    const PhysicsSettings& Settings() const;
    // Applies layers, matrix and gravity to everything already in the world as well.
    void SetSettings(const PhysicsSettings& settings);
    // The content's project settings, or none when it has no such file; throws
    // ContentError for a file that is there and cannot be read as settings.
    static std::optional<PhysicsSettings> ReadProjectSettings(const Assets& assets);

    // Fills results with up to capacity colliders on layers of layerMask that overlap
    // the sphere, nearest first (ties in creation order); returns how many it wrote.
    int OverlapSphere(const Vec3& centre, float radius, Collider** results, int capacity,
                      std::uint32_t layerMask = PhysicsSettings::AllLayers) const;

    const SolverSettings& Solver() const;
    // Before the first body is made (the benchmark compares the game's solver with Bullet's defaults).
    void SetSolver(const SolverSettings& solver);
    // Bodies taking part in the simulation now.
    int BodyCount() const;

    void FixedStep(float deltaSeconds) override;
    void DispatchFixedEvents() override;

    World& GetWorld() const { return _world; }
    physics::PhysicsScene& Scene() const { return *_scene; }

private:
    void LoadProjectSettings();

    World& _world;
    std::unique_ptr<physics::PhysicsScene> _scene;
};

} // namespace hf
