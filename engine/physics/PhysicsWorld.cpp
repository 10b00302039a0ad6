/*
 * Stands between the world's systems and a PhysicsScene, which does the simulating: queries,
 * settings and both halves of a fixed step are passed on unchanged. What is decided here is where
 * the first settings come from. The constructor builds the scene, then looks for the content's
 * settings file and applies it if there is one.
 */
#include "engine/physics/PhysicsWorld.h"

#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentError.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/internal/PhysicsScene.h"

namespace hf {

PhysicsWorld::PhysicsWorld(World& world) : _world(world), _scene(std::make_unique<physics::PhysicsScene>(world)) {
    LoadProjectSettings();
}

void PhysicsWorld::LoadProjectSettings() {
    // A world without content (a bare test world) keeps every layer colliding.
    const Assets* assets = _world.FindSystem<Assets>();
    if (!assets) return;
    try {
        if (const std::optional<PhysicsSettings> settings = ReadProjectSettings(*assets)) SetSettings(*settings);
    } catch (const ContentError& error) {
        // The error ends here, so a broken file does not stop the world from being made.
        // SetSettings was not reached, so the scene keeps the settings it had.
        Log::Error(error.what());
    }
}

std::optional<PhysicsSettings> PhysicsWorld::ReadProjectSettings(const Assets& assets) {
    const std::filesystem::path file = assets.Root() / ProjectSettingsPath;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // present. The error code keeps a failed lookup from throwing.
    std::error_code error;
    // Whatever stands in the file's place (a folder, a link) is read, and refused.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) return std::nullopt;
    return PhysicsSettings::Load(file.string());
}

// Defined here because the unique_ptr needs the complete PhysicsScene to delete it, and the header
// only declares that class.
PhysicsWorld::~PhysicsWorld() = default;

const PhysicsSettings& PhysicsWorld::Settings() const { return _scene->Settings(); }

void PhysicsWorld::SetSettings(const PhysicsSettings& settings) { _scene->SetSettings(settings); }

int PhysicsWorld::OverlapSphere(const Vec3& centre, float radius, Collider** results, int capacity, std::uint32_t layerMask) const {
    return _scene->OverlapSphere(centre, radius, results, capacity, layerMask);
}

const SolverSettings& PhysicsWorld::Solver() const { return _scene->Solver(); }

void PhysicsWorld::SetSolver(const SolverSettings& solver) { _scene->SetSolver(solver); }

int PhysicsWorld::BodyCount() const { return _scene->BodyCount(); }

void PhysicsWorld::FixedStep(float deltaSeconds) { _scene->Step(deltaSeconds); }

void PhysicsWorld::DispatchFixedEvents() { _scene->Dispatch(); }

} // namespace hf
