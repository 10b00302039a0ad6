#pragma once
// Ref<T>: the only way to keep a scene object or component past the call it was
// obtained in. It reads empty once the target has left the scene; dereferencing
// an empty Ref throws EmptyRefError (the world logs it and the frame goes on).
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Lifetime.h"

namespace hf {

class EmptyRefError : public std::runtime_error {
public:
    explicit EmptyRefError(const std::string& type) : std::runtime_error("empty reference to " + type) {}
};

// While a live object tree is cloned, a copied Ref that names a member of the original
// tree names that member's counterpart in the clone instead (see ObjectClone). Members
// are found by address, so this works where the Ref's type is only declared.
class RefRemap {
public:
    struct Counterpart {
        void* address;  // the same kind of pointer as the key, so a Ref keeps its type
        const Lifetime* life;
    };
    using Map = std::unordered_map<const void*, Counterpart>;  // original -> counterpart

    explicit RefRemap(const Map& map) : _previous(_active) { _active = &map; }
    ~RefRemap() { _active = _previous; }
    RefRemap(const RefRemap&) = delete;
    RefRemap& operator=(const RefRemap&) = delete;

    // The counterpart of the member at `original`, or null when no clone is being made
    // or nothing of the original tree lies there.
    static const Counterpart* Find(const void* original) {
        if (!_active) return nullptr;
        auto it = _active->find(original);
        return it == _active->end() ? nullptr : &it->second;
    }

private:
    static inline thread_local const Map* _active = nullptr;
    const Map* _previous;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (target) _life = static_cast<const Lifetime*>(target)->LifeToken();
    }
    Ref(const Ref& other) : _target(other._target), _life(other._life) { Redirect(); }
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref& other) {
        _target = other._target;
        _life = other._life;
        Redirect();
        return *this;
    }
    Ref& operator=(Ref&&) noexcept = default;
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // Null when the target is gone.
    T* Get() const { return (_target && !_life.expired()) ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const { return Checked(); }
    T* operator->() const { return &Checked(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    void Reset() {
        _target = nullptr;
        _life.reset();
    }

private:
    // Members are keyed by their address as an Object or a Component, which is the
    // address of every type a Ref can name them by (single inheritance, scene base first).
    void Redirect() {
        if (!_target) return;
        if (const RefRemap::Counterpart* counterpart = RefRemap::Find(_target)) {
            _target = static_cast<T*>(counterpart->address);
            _life = counterpart->life->LifeToken();
        }
    }

    T& Checked() const {
        T* target = Get();
        if (!target) throw EmptyRefError(typeid(T).name());
        return *target;
    }

    T* _target = nullptr;
    std::weak_ptr<const void> _life;
};

} // namespace hf
