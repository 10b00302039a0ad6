#pragma once
// Event<Args...>: the one multicast delegate of the engine and the game.
// - handlers run in subscription order; the same handler twice runs twice;
// - Unsubscribe removes the last occurrence of (target, method);
// - Raise works on the list as it was when the raise began, so handlers added or
//   removed meanwhile take part from the next raise on;
// - a handler whose target (object or component) has left the scene is skipped.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Lifetime.h"

namespace hf {

template <class... Args>
class Event {
public:
    template <class T, class M>
        requires std::is_base_of_v<M, T>
    void Subscribe(T* target, void (M::*method)(Args...)) {
        Handler handler{target, MethodKey(method), [target, method](Args... args) { (target->*method)(args...); }, {}, false};
        if constexpr (std::is_base_of_v<Lifetime, T>) {
            handler.life = static_cast<const Lifetime*>(target)->LifeToken();
            handler.tracked = true;
        }
        Mutable().push_back(std::move(handler));
    }

    template <class T, class M>
        requires std::is_base_of_v<M, T>
    void Unsubscribe(T* target, void (M::*method)(Args...)) {
        Remove(target, MethodKey(method));
    }

    void Subscribe(void (*function)(Args...)) {
        Mutable().push_back(Handler{nullptr, MethodKey(function), function, {}, false});
    }

    void Unsubscribe(void (*function)(Args...)) { Remove(nullptr, MethodKey(function)); }

    void Raise(Args... args) const {
        if (!_handlers || _handlers->empty()) return;
        std::shared_ptr<const std::vector<Handler>> snapshot = _handlers;
        for (const Handler& handler : *snapshot) {
            if (handler.tracked && handler.life.expired()) continue;
            handler.call(args...);
        }
    }

    bool HasHandlers() const { return _handlers && !_handlers->empty(); }
    std::size_t HandlerCount() const { return _handlers ? _handlers->size() : 0; }
    void Clear() { _handlers.reset(); }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Handler {
        const void* target;
        Key method;
        std::function<void(Args...)> call;
        std::weak_ptr<const void> life;
        bool tracked;
    };

    template <class P>
    static Key MethodKey(P pointer) {
        static_assert(sizeof(P) <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), &pointer, sizeof(P));
        return key;
    }

    // Copy-on-write: a raise in progress keeps its snapshot untouched.
    std::vector<Handler>& Mutable() {
        if (!_handlers) _handlers = std::make_shared<std::vector<Handler>>();
        else if (_handlers.use_count() > 1) _handlers = std::make_shared<std::vector<Handler>>(*_handlers);
        return *_handlers;
    }

    void Remove(const void* target, const Key& method) {
        if (!_handlers) return;
        for (auto it = _handlers->rbegin(); it != _handlers->rend(); ++it) {
            if (it->target == target && it->method == method) {
                std::size_t index = static_cast<std::size_t>(std::distance(_handlers->begin(), it.base()) - 1);
                auto& handlers = Mutable();
                handlers.erase(handlers.begin() + static_cast<std::ptrdiff_t>(index));
                return;
            }
        }
    }

    std::shared_ptr<std::vector<Handler>> _handlers;
};

} // namespace hf
