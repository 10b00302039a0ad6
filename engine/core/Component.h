#pragma once
// Component: behaviour bound to a scene object. The engine calls the hooks below;
// every base hook is empty, so an override never calls its base.
//
// Guarantees, in the order they happen:
// - Awake: once, when the component first belongs to an active object; every object
//   and component of the template it came with already exists, fields are bound.
// - OnEnable / OnDisable: whenever it becomes enabled and active / stops being so
//   (also just before destruction).
// - Start: once, before its first Update, after every Awake of its template; in the
//   same frame when created before the frame's update phase, else the next frame.
// - FixedUpdate: every physics step, before the step; contacts and triggers after it.
// - Update, LateUpdate: every frame while enabled and active.
// - OnDestroy: once, at the end of the frame it was destroyed in (if it was ever awake).
// - Application pause, focus and quit: delivered to enabled components of active objects.
// An exception escaping any hook is logged with the component and the hook named.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace hf {

class Object;
class Transform;
class World;
class Time;
class Random;
class Collider;
struct Contact;

class Component : public Lifetime {
public:
    Component() = default;
    virtual ~Component() = default;
    // Copies no identity and no lifecycle state: a derived type's implicit assignment then
    // copies just its own fields (how ObjectClone gives a clone its values).
    Component& operator=(const Component&) { return *this; }

    Object& GetObject() const { return *_object; }
    Transform& GetTransform() const;
    World& GetWorld() const;
    Time& GetTime() const;
    Random& GetRandom() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return _destroyed; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;

    // Routines run up to their first wait at once and end with this object
    // (deactivated or destroyed). Starting one on an inactive object does nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Delayed call after `seconds` of game time, known by name for CancelInvoke/IsInvoking.
    // It survives deactivation and ends with destruction.
    void Invoke(std::string name, float seconds, std::function<void()> call);
    void CancelInvoke(const std::string& name);
    bool IsInvoking(const std::string& name) const;

    // The component's type as the content names it (demangled C++ name by default).
    virtual std::string TypeName() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Object;
    friend class World;

    Object* _object = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _started = false;
    bool _enableCalled = false;  // OnEnable ran without a matching OnDisable
    bool _destroyed = false;
    bool _swept = false;  // left the scene; only its memory remains until the sweep ends
};

} // namespace hf

// Object completes the templates above.
#include "engine/core/Object.h"
