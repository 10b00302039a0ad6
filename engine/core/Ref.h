#pragma once
// Ref<T>: the only way to keep a scene object or component past the call it was
// obtained in. It reads empty once the target has left the scene; dereferencing
// an empty Ref throws EmptyRefError (the world logs it and the frame goes on).
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/Lifetime.h"

namespace hf {

class EmptyRefError : public std::runtime_error {
public:
    explicit EmptyRefError(const std::string& type) : std::runtime_error("empty reference to " + type) {}
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (target) _life = static_cast<const Lifetime*>(target)->LifeToken();
    }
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
    T& Checked() const {
        T* target = Get();
        if (!target) throw EmptyRefError(typeid(T).name());
        return *target;
    }

    T* _target = nullptr;
    std::weak_ptr<const void> _life;
};

} // namespace hf
