/*
 * Drives the life of a scene: it builds objects, calls component hooks in a set order, advances
 * routines and delayed calls, and removes what was destroyed. Frame moves the clocks first and
 * then runs the phases, ending with the removal of dead objects. Destroy and the stop and cancel
 * calls only mark or queue, so entries stay in place while loops walk them. Flags on each
 * component record which hooks have run and decide which may follow. Hooks can add components,
 * routines and delayed calls in mid-loop, so those lists are walked by index.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace hf {
namespace {

// Waits compare accumulated times; this absorbs the rounding of many small frames.
constexpr double TimeEpsilon = 1e-6;

// Lists a parent before its children; Sweep runs the hooks of a dying subtree in this order.
void CollectPreorder(Object& object, std::vector<Object*>& out) {
    out.push_back(&object);
    for (const auto& child : object.Children()) CollectPreorder(*child, out);
}

} // namespace

World::World() = default;

World::~World() {
    // Destroy only queues, so _roots does not change during this loop. Sweep then runs OnDisable
    // and OnDestroy while the world's members still exist.
    for (const auto& root : _roots) Destroy(*root);
    Sweep();
}

Object& World::CreateObject(std::string name, Object* parent) {
    auto object = std::make_unique<Object>(*this, std::move(name));
    Object& created = *object;
    created._parent = parent;
    // Copying the parent's state is enough here: a new object has no components yet, so no hook is
    // due.
    created._activeInHierarchy = parent ? parent->_activeInHierarchy : true;
    (parent ? parent->_children : _roots).push_back(std::move(object));
    return created;
}

Object& World::Instantiate(const ObjectTemplate& source, Object* parent) {
    return Instantiate(source, parent, nullptr);
}

Object& World::Instantiate(const ObjectTemplate& source, Object* parent, const Vec3& position, const Quat& rotation) {
    return Instantiate(source, parent, [&](Object& root) { root.GetTransform().SetPositionAndRotation(position, rotation); });
}

Object& World::Instantiate(const ObjectTemplate& source, Object* parent, const std::function<void(Object&)>& place) {
    // Placement happens before any hook runs, so Awake already sees the final pose.
    Object* root = nullptr;
    // A count rather than a flag, so an Instantiate nested inside Build does not end the outer
    // construction. It must drop again on failure too, or components attached later would go on
    // waiting for an activation.
    ++_constructionDepth;
    try {
        root = &source.Build(*this, parent);
        if (place) place(*root);
    } catch (...) {
        --_constructionDepth;
        throw;
    }
    --_constructionDepth;
    // The root's flag can already be true here, yet its components have not been awakened, so
    // ActivateTree is called directly. Under an inactive parent nothing wakes until that parent is
    // activated.
    if (root->ActiveInHierarchy()) ActivateTree(*root);
    return *root;
}

void World::Destroy(Object& object) {
    if (object._destroyed) return;
    std::vector<Object*> subtree;
    CollectPreorder(object, subtree);
    // Marking the whole subtree makes a later Destroy on a descendant return early, so only the
    // top object is queued. Hooks and memory wait for Sweep.
    for (Object* member : subtree) {
        member->_destroyed = true;
        for (const auto& component : member->_components) component->_destroyed = true;
    }
    _destroyObjects.push_back(&object);
}

void World::Destroy(Component& component) {
    if (component._destroyed) return;
    component._destroyed = true;
    _destroyComponents.push_back(&component);
}

Object* World::Find(std::string_view name) const {
    for (const auto& root : _roots)
        if (root->Name() == name) return root.get();
    return nullptr;
}

// ---- lifecycle -------------------------------------------------------------

void World::Register(Component& component) { _components.push_back(&component); }

void World::ActivateTree(Object& object) {
    // Set before the hooks because EnableIfReady reads it. Each component gets Awake and OnEnable
    // before the next one's Awake, and a parent's components come before its children.
    object._activeInHierarchy = true;
    // The size is read anew each pass, so a component added by a hook is visited as well. If
    // Attach has already awakened it, the flags turn the second round into a no-op.
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        Awaken(component);
        EnableIfReady(component);
        if (!object._activeInHierarchy) return;  // a hook switched the object off again
    }
    for (std::size_t i = 0; i < object._children.size(); ++i) {
        Object& child = *object._children[i];
        // A child switched off by its own flag stays inactive together with everything below it.
        if (child._activeSelf) ActivateTree(child);
    }
}

void World::DeactivateTree(Object& object) {
    // Cleared before the hooks, so a routine started from OnDisable is refused. Delayed calls are
    // not touched here and still run when due.
    object._activeInHierarchy = false;
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        DisableIfEnabled(component);
        StopRoutines(component);
    }
    for (std::size_t i = 0; i < object._children.size(); ++i) {
        Object& child = *object._children[i];
        if (child._activeInHierarchy) DeactivateTree(child);
    }
}

void World::Awaken(Component& component) {
    if (component._awake) return;
    // Set before the hook so that an activation from inside Awake cannot run it twice. The
    // component joins the Start queue even if it is disabled, and waits there until it is enabled.
    component._awake = true;
    _pendingStart.push_back(&component);
    Call(component, "Awake", [&] { component.Awake(); });
}

void World::EnableIfReady(Component& component) {
    if (!component._awake || !component._enabled || component._enableCalled || component._swept) return;
    if (!component._object->_activeInHierarchy) return;
    component._enableCalled = true;
    Call(component, "OnEnable", [&] { component.OnEnable(); });
}

void World::DisableIfEnabled(Component& component) {
    if (!component._enableCalled) return;
    // The flag pairs the two hooks: OnDisable runs only after an OnEnable, and once for each.
    component._enableCalled = false;
    Call(component, "OnDisable", [&] { component.OnDisable(); });
}

void World::ReportHookError(Component& component, const char* hook, const char* what) {
    const std::string object = component._object ? component._object->Name() : std::string("?");
    Log::Error(component.TypeName() + "." + hook + " on '" + object + "' threw: " + what);
}

// ---- routines and delayed calls ---------------------------------------------

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
    if (!owner._object->_activeInHierarchy || owner._swept) {
        Log::Warning(owner.TypeName() + " on '" + owner._object->Name() + "': routine not started, object is inactive");
        return {};
    }
    const std::uint64_t id = _nextRoutineId++;
    // Release passes the coroutine frame to this entry; from here on RunRoutines or Sweep destroys
    // it.
    _routines.push_back({id, &owner, routine.Release(), _time.frameCount, 0, false});
    // Runs the body up to its first wait at once, since a coroutine is created suspended.
    Resume(_routines.back());
    return RoutineHandle{id};
}

void World::Resume(RoutineEntry& start) {
    // The routine may start others and grow the list, so look the entry up again afterwards.
    const std::uint64_t id = start.id;
    const Routine::Handle handle = start.handle;
    Component& owner = *start.owner;
    handle.resume();
    // The entry is still present because stopping only marks it; entries are erased after the loop
    // in RunRoutines or in Sweep.
    auto it = std::find_if(_routines.begin(), _routines.end(), [id](const RoutineEntry& e) { return e.id == id; });
    if (auto error = handle.promise().error) {
        handle.promise().error = nullptr;
        // Rethrown inside Call so that a routine's exception takes the same path as one thrown by
        // a hook.
        Call(owner, "routine", [&] { std::rethrow_exception(error); });
        it->stopped = true;
        return;
    }
    if (handle.done()) {
        it->stopped = true;
        return;
    }
    const WaitState& wait = handle.promise().wait;
    it->suspendFrame = _time.frameCount;
    // WaitSeconds(0.5) taken at game time 10 wakes at 10.5. For NextFrame the value is not used,
    // as Due looks only at the frame count.
    it->wakeAt = wait.kind == WaitKind::RealSeconds ? _realTime + wait.seconds : _gameTime + wait.seconds;
}

bool World::Due(const RoutineEntry& entry) const {
    // The frame test comes first, so even WaitSeconds(0) resumes in the next frame at the
    // earliest.
    if (entry.stopped || _time.frameCount <= entry.suspendFrame) return false;
    switch (entry.handle.promise().wait.kind) {
    case WaitKind::GameSeconds: return _gameTime + TimeEpsilon >= entry.wakeAt;
    case WaitKind::RealSeconds: return _realTime + TimeEpsilon >= entry.wakeAt;
    default: return true;
    }
}

void World::RunRoutines() {
    const std::size_t count = _routines.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Due(_routines[i])) Resume(_routines[i]);
    // Frames are destroyed after the loop because a routine may stop itself while it is running.
    // Unlike remove_if, partition keeps the stopped entries intact behind the split, so their
    // handles can still be read; it may reorder the survivors.
    auto stopped = std::partition(_routines.begin(), _routines.end(), [](const RoutineEntry& e) { return !e.stopped; });
    for (auto it = stopped; it != _routines.end(); ++it) it->handle.destroy();
    _routines.erase(stopped, _routines.end());
}

void World::StopRoutine(RoutineHandle handle) {
    for (RoutineEntry& entry : _routines)
        if (entry.id == handle.id) entry.stopped = true;
}

void World::StopRoutines(const Component& owner) {
    for (RoutineEntry& entry : _routines)
        if (entry.owner == &owner) entry.stopped = true;
}

void World::AddInvoke(Component& owner, std::string name, float seconds, std::function<void()> call) {
    // Due on game time, so a timeScale of 0 holds the call back. The frame number keeps it from
    // running in the frame that scheduled it.
    _invokes.push_back({&owner, std::move(name), _gameTime + seconds, _time.frameCount, std::move(call), false});
}

void World::CancelInvoke(const Component& owner, const std::string& name) {
    for (InvokeEntry& entry : _invokes)
        if (entry.owner == &owner && entry.name == name) entry.cancelled = true;
}

bool World::IsInvoking(const Component& owner, const std::string& name) const {
    return std::any_of(_invokes.begin(), _invokes.end(),
                       [&](const InvokeEntry& e) { return !e.cancelled && e.owner == &owner && e.name == name; });
}

void World::RunInvokes() {
    const std::size_t count = _invokes.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (_invokes[i].cancelled || _time.frameCount <= _invokes[i].createdFrame) continue;
        if (_gameTime + TimeEpsilon < _invokes[i].due) continue;
        // Marked before the call, so IsInvoking is already false inside it and the function can
        // schedule itself again under the same name.
        _invokes[i].cancelled = true;
        // Moved out because the call may add invokes, and a growing vector would relocate the
        // function while it runs.
        std::function<void()> call = std::move(_invokes[i].call);
        Component& owner = *_invokes[i].owner;
        Call(owner, _invokes[i].name.c_str(), call);
    }
    std::erase_if(_invokes, [](const InvokeEntry& e) { return e.cancelled; });
}

// ---- the frame ---------------------------------------------------------------

void World::Frame(float realDeltaSeconds) {
    ++_time.frameCount;
    const double realDelta = std::max(0.0f, realDeltaSeconds);
    // The cap applies after scaling: one real second at timeScale 2 asks for 2 game seconds but
    // yields 1/3. A long hitch therefore slows the game instead of causing a burst of fixed steps.
    // Real time is not capped.
    const double gameDelta = std::min(realDelta * _time.timeScale, static_cast<double>(Time::MaximumGameDelta));
    _realTime += realDelta;
    _gameTime += gameDelta;
    _time.unscaledDeltaTime = static_cast<float>(realDelta);
    _time.realtimeSinceStartup = static_cast<float>(_realTime);
    _time.time = static_cast<float>(_gameTime);
    _time.deltaTime = static_cast<float>(gameDelta);

    RunSystems(&WorldSystem::ProcessInput);
    RunFixedSteps(static_cast<float>(gameDelta));
    // Start precedes the updates, so a component enabled by now gets Start and its first Update in
    // the same frame. Its first FixedUpdate comes in a later frame.
    RunStarts();
    RunUpdates();
    RunRoutines();
    RunInvokes();
    RunSystems(&WorldSystem::AfterUpdate);
    RunLateUpdates();
    RunSystems(&WorldSystem::LateUpdate);
    Sweep();
    RunSystems(&WorldSystem::EndFrame);
}

void World::RunFixedSteps(float gameDelta) {
    _fixedAccumulator += gameDelta;
    const float frameDelta = _time.deltaTime;
    // The remainder carries over: a delta of 0.05 runs two steps and leaves 0.01, and the next
    // 0.05 makes 0.06 and runs three.
    while (_fixedAccumulator + TimeEpsilon >= Time::FixedDeltaTime) {
        _fixedAccumulator -= Time::FixedDeltaTime;
        _time.fixedTime += Time::FixedDeltaTime;
        _time.deltaTime = Time::FixedDeltaTime;
        _time.inFixedStep = true;
        const std::size_t count = _components.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component& component = *_components[i];
            if (component._started && component._enableCalled)
                Call(component, "FixedUpdate", [&] { component.FixedUpdate(); });
        }
        // Systems step after every FixedUpdate, so they see what the components set in this step;
        // the events follow once all systems have stepped.
        RunSystems(&WorldSystem::FixedStep, Time::FixedDeltaTime);
        RunSystems(&WorldSystem::DispatchFixedEvents);
        _time.inFixedStep = false;
    }
    // The tolerance in the loop test can let the last step take slightly more than was there.
    _fixedAccumulator = std::max(0.0, _fixedAccumulator);
    _time.deltaTime = frameDelta;
}

void World::RunStarts() {
    // The size is read anew, so a component awakened by another's Start can be started in the same
    // pass.
    for (std::size_t i = 0; i < _pendingStart.size(); ++i) {
        Component& component = *_pendingStart[i];
        // A component that is not enabled stays queued for a later frame.
        if (component._started || !component._enableCalled) continue;
        component._started = true;
        Call(component, "Start", [&] { component.Start(); });
    }
    std::erase_if(_pendingStart, [](const Component* c) { return c->_started; });
}

void World::RunUpdates() {
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *_components[i];
        // Flags are read just before each call, so a component disabled earlier in this pass is
        // skipped. One marked by Destroy still updates until Sweep.
        if (component._started && component._enableCalled) Call(component, "Update", [&] { component.Update(); });
    }
}

void World::RunLateUpdates() {
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *_components[i];
        if (component._started && component._enableCalled)
            Call(component, "LateUpdate", [&] { component.LateUpdate(); });
    }
}

void World::ForEachAwakeEnabled(const std::function<void(Component&)>& action) {
    const std::size_t count = _components.size();
    // Start is not required here, so a component enabled earlier in this frame can get these
    // messages before its Start.
    for (std::size_t i = 0; i < count; ++i)
        if (_components[i]->_enableCalled) action(*_components[i]);
}

void World::SendApplicationPause(bool paused) {
    ForEachAwakeEnabled([&](Component& c) { Call(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); }); });
}

void World::SendApplicationFocus(bool focused) {
    ForEachAwakeEnabled([&](Component& c) { Call(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(focused); }); });
}

void World::SendApplicationQuit() {
    ForEachAwakeEnabled([&](Component& c) { Call(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
}

// ---- end of frame ---------------------------------------------------------------

void World::Sweep() {
    // Hooks below may destroy more, so passes repeat until both queues are empty. Each pass works
    // on lists moved out of the queues, which leaves those free for new requests.
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        std::vector<Component*> components = std::move(_destroyComponents);
        _destroyComponents.clear();
        std::vector<Object*> objects = std::move(_destroyObjects);
        _destroyObjects.clear();

        std::vector<Component*> dying;
        // A component whose object is dying as well is collected through that object, which keeps
        // it from being listed twice.
        for (Component* component : components)
            if (!component->_object->_destroyed) dying.push_back(component);
        std::vector<Object*> dyingObjects;
        // Destroying a child and then its parent queues both; the child is skipped here because
        // the parent's walk includes it.
        for (Object* object : objects)
            if (!object->_parent || !object->_parent->_destroyed) CollectPreorder(*object, dyingObjects);
        for (Object* object : dyingObjects)
            for (const auto& component : object->_components) dying.push_back(component.get());

        // All OnDisable calls finish before the first OnDestroy. A component that was never
        // awakened gets neither.
        for (Component* component : dying) DisableIfEnabled(*component);
        for (Component* component : dying)
            if (component->_awake) Call(*component, "OnDestroy", [&] { component->OnDestroy(); });

        // Life ends only after all hooks of this pass, so a Ref from one dying component to
        // another still resolves inside OnDestroy.
        for (Component* component : dying) {
            component->_swept = true;
            component->EndLife();
        }
        for (Object* object : dyingObjects) object->EndLife();
        // The world's raw pointers must go before the owners below free the components, since
        // these tests read _swept through them.
        std::erase_if(_components, [](const Component* c) { return c->_swept; });
        std::erase_if(_pendingStart, [](const Component* c) { return c->_swept; });
        std::erase_if(_invokes, [](const InvokeEntry& e) { return e.owner->_swept; });
        auto stopped = std::partition(_routines.begin(), _routines.end(), [](const RoutineEntry& e) { return !e.owner->_swept; });
        for (auto it = stopped; it != _routines.end(); ++it) it->handle.destroy();
        _routines.erase(stopped, _routines.end());

        for (Component* component : components) {
            if (component->_object->_destroyed) continue;
            auto& list = component->_object->_components;
            std::erase_if(list, [component](const auto& c) { return c.get() == component; });
        }
        // The returned owner is dropped at once, which deletes the object with its children and
        // components.
        for (Object* object : objects)
            if (!object->_parent || !object->_parent->_destroyed) object->DetachFromParent();
    }
}

} // namespace hf
