#pragma once
// World: owns the scene's objects and runs the frame.
//
// One frame (Frame):
//   1. systems' input; 2. fixed steps while the game-time accumulator allows
//   (FixedUpdate, physics step, contacts and triggers); 3. Start of components not
//   yet started; 4. Update; 5. due routines and delayed calls, systems' AfterUpdate
//   (tweens); 6. LateUpdate; 7. destroyed objects leave the scene.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/WorldSystem.h"

namespace hf {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // A new empty active object; under parent when given.
    Object& CreateObject(std::string name, Object* parent = nullptr);
    // Builds the template's tree, then runs creation and enable of every component of an
    // active object, in tree order, before returning.
    Object& Instantiate(const ObjectTemplate& source, Object* parent = nullptr);
    Object& Instantiate(const ObjectTemplate& source, Object* parent, const Vec3& position, const Quat& rotation);

    // Marks for the end of the frame; the object keeps receiving events until then.
    void Destroy(Object& object);
    void Destroy(Component& component);

    void Frame(float realDeltaSeconds);

    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    Time& GetTime() { return _time; }
    Random& GetRandom() { return _random; }
    const std::vector<std::unique_ptr<Object>>& Roots() const { return _roots; }
    // First root (then its subtree) with the given name, or nullptr.
    Object* Find(std::string_view name) const;

    template <class S>
    S& GetSystem() {
        for (auto& entry : _systems)
            if (entry.type == typeid(S)) return static_cast<S&>(*entry.system);
        auto system = std::make_unique<S>(*this);
        S& created = *system;
        _systems.push_back({typeid(S), std::move(system)});
        return created;
    }

    template <class S>
    S* FindSystem() const {
        for (auto& entry : _systems)
            if (entry.type == typeid(S)) return static_cast<S*>(entry.system.get());
        return nullptr;
    }

    // Runs one hook of a component; whatever it throws is logged and swallowed.
    template <class F>
    void Call(Component& component, const char* hook, F&& call) {
        try {
            call();
        } catch (const std::exception& error) {
            ReportHookError(component, hook, error.what());
        } catch (...) {
            ReportHookError(component, hook, "unknown exception");
        }
    }

private:
    friend class Object;
    friend class Component;

    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<WorldSystem> system;
    };
    struct RoutineEntry {
        std::uint64_t id;
        Component* owner;
        Routine::Handle handle;
        int suspendFrame;
        double wakeAt;
        bool stopped;
    };
    struct InvokeEntry {
        Component* owner;
        std::string name;
        double due;
        int createdFrame;
        std::function<void()> call;
        bool cancelled;
    };

    Object& Instantiate(const ObjectTemplate& source, Object* parent, const std::function<void(Object&)>& place);

    // Lifecycle plumbing used by Object and Component.
    void Register(Component& component);
    void ActivateTree(Object& root);
    void DeactivateTree(Object& root);
    void Awaken(Component& component);
    void EnableIfReady(Component& component);
    void DisableIfEnabled(Component& component);
    bool Constructing() const { return _constructionDepth > 0; }

    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutines(const Component& owner);
    void AddInvoke(Component& owner, std::string name, float seconds, std::function<void()> call);
    void CancelInvoke(const Component& owner, const std::string& name);
    bool IsInvoking(const Component& owner, const std::string& name) const;

    // By index: a system's hook may create another system, which then takes part too.
    template <class... A>
    void RunSystems(void (WorldSystem::*hook)(A...), A... args) {
        for (std::size_t i = 0; i < _systems.size(); ++i) (_systems[i].system.get()->*hook)(args...);
    }
    void RunFixedSteps(float gameDelta);
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunRoutines();
    void RunInvokes();
    void Resume(RoutineEntry& entry);
    bool Due(const RoutineEntry& entry) const;
    void Sweep();
    void SweepObjects(std::vector<Object*>& dying);
    void ForEachAwakeEnabled(const std::function<void(Component&)>& action);
    void ReportHookError(Component& component, const char* hook, const char* what);

    Time _time;
    Random _random;
    double _gameTime = 0;
    double _realTime = 0;
    double _fixedAccumulator = 0;
    int _constructionDepth = 0;
    std::uint64_t _nextRoutineId = 1;
    std::vector<std::unique_ptr<Object>> _roots;
    std::vector<Component*> _components;
    std::vector<Component*> _pendingStart;
    std::vector<RoutineEntry> _routines;
    std::vector<InvokeEntry> _invokes;
    std::vector<Object*> _destroyObjects;
    std::vector<Component*> _destroyComponents;
    std::vector<SystemEntry> _systems;
};

} // namespace hf
