/*
 * Forwards a component's requests to its object and, through that, to the world, which runs
 * routines and delayed calls. These calls need _object, which is still null in a constructor.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/World.h"

namespace hf {

Transform& Component::GetTransform() const { return _object->GetTransform(); }
World& Component::GetWorld() const { return _object->GetWorld(); }
Time& Component::GetTime() const { return GetWorld().GetTime(); }
Random& Component::GetRandom() const { return GetWorld().GetRandom(); }

// The flag changes at once, but the world is told only when the component is awake on an active
// object; otherwise just the flag is kept. Setting the same value does nothing.
void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!_awake || !_object->ActiveInHierarchy()) return;
    if (enabled) GetWorld().EnableIfReady(*this);
    else GetWorld().DisableIfEnabled(*this);
}

bool Component::IsActiveAndEnabled() const { return _enabled && _object->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) { return GetWorld().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineHandle handle) { GetWorld().StopRoutine(handle); }
void Component::StopAllRoutines() { GetWorld().StopRoutines(*this); }

void Component::Invoke(std::string name, float seconds, std::function<void()> call) {
    GetWorld().AddInvoke(*this, std::move(name), seconds, std::move(call));
}
void Component::CancelInvoke(const std::string& name) { GetWorld().CancelInvoke(*this, name); }
bool Component::IsInvoking(const std::string& name) const { return GetWorld().IsInvoking(*this, name); }

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle returns malloc'd memory, so it is released with free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 ? demangled.get() : mangled;
    // hf::AudioSource becomes AudioSource; a name without a scope stays whole.
    const std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace hf
