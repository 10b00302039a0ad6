#pragma once
// The events a component has joined, left all together. A component joins hub events
// through its Subscriptions member in OnEnable and calls Clear in OnDisable, so the
// two lists can never drift apart (a component that stays subscribed until destruction
// calls Clear in OnDestroy instead):
//
//   void Key::OnEnable() { _subscriptions.Add(GameEvents::PickedUpKey, this, &Key::ActivateKey); }
//   void Key::OnDisable() { _subscriptions.Clear(); }
//
// Each event must outlive the membership (the game's hub events are static). Clear
// removes exactly the handlers added here, so another component's handlers stay.
#include <functional>
#include <vector>

#include "engine/core/Event.h"

namespace hf {

class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;

    template <class T, class M, class... Args>
        requires std::is_base_of_v<M, T>
    void Add(Event<Args...>& event, T* target, void (M::*method)(Args...)) {
        event.Subscribe(target, method);
        _leaves.push_back([&event, target, method] { event.Unsubscribe(target, method); });
    }

    template <class... Args>
    void Add(Event<Args...>& event, void (*function)(Args...)) {
        event.Subscribe(function);
        _leaves.push_back([&event, function] { event.Unsubscribe(function); });
    }

    // Leaves every event joined, the latest first.
    void Clear() {
        for (auto leave = _leaves.rbegin(); leave != _leaves.rend(); ++leave) (*leave)();
        _leaves.clear();
    }

private:
    std::vector<std::function<void()>> _leaves;
};

} // namespace hf
