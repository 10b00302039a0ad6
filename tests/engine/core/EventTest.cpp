/*
 * Checks how events call their handlers: in which order, what changes made during a raise do, and
 * what happens once a subscriber is destroyed or disabled. Component handlers write into a vector
 * or counter owned by the test, so the calls can be compared after raising.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/World.h"

namespace hf::test {
namespace {

// Records id * 100 + value, so one number tells who was called and with what: id 1 and value 5
// give 105. The calls pointer must be set before the event is raised.
struct Listener : Component {
    std::vector<int>* calls = nullptr;
    int id = 0;
    void OnValue(int value) { calls->push_back(id * 100 + value); }
    void Other(int) { calls->push_back(-1); }
};

TEST(Event, RunsInSubscriptionOrderTwiceWhenSubscribedTwiceAndRemovesLastOccurrence) {
    World world;
    std::vector<int> calls;
    Listener& a = world.CreateObject("a").AddComponent<Listener>();
    Listener& b = world.CreateObject("b").AddComponent<Listener>();
    a.calls = b.calls = &calls;
    a.id = 1;
    b.id = 2;
    Event<int> event;
    event.Raise(7);  // no handler: nothing happens
    event.Subscribe(&a, &Listener::OnValue);
    event.Subscribe(&b, &Listener::OnValue);
    event.Subscribe(&a, &Listener::OnValue);
    event.Unsubscribe(&a, &Listener::Other);  // not subscribed: no change
    event.Raise(5);
    EXPECT_EQ(calls, (std::vector<int>{105, 205, 105}));
    calls.clear();
    // Of the order a, b, a the last a goes, leaving 105, 205. Removing the first one would leave
    // 205, 105.
    event.Unsubscribe(&a, &Listener::OnValue);
    event.Raise(5);
    EXPECT_EQ(calls, (std::vector<int>{105, 205}));
}

TEST(Event, HandlersAddedOrRemovedDuringRaiseTakePartFromNextRaise) {
    struct Spawner : Component {
        Event<>* event;
        Ref<Object> spawned;
        int calls = 0;
        void Handle() {
            ++calls;
            if (spawned) return;
            Spawner& fresh = GetWorld().CreateObject("fresh").AddComponent<Spawner>();
            fresh.event = event;
            fresh.spawned = &GetObject();  // the fresh one spawns nothing
            // Both changes happen while the event is being raised, so the list must tolerate them:
            // the new handler is not called in this round.
            event->Subscribe(&fresh, &Spawner::Handle);
            event->Unsubscribe(this, &Spawner::Handle);
            spawned = &fresh.GetObject();
        }
    };
    World world;
    Event<> event;
    Spawner& first = world.CreateObject("first").AddComponent<Spawner>();
    first.event = &event;
    event.Subscribe(&first, &Spawner::Handle);
    event.Raise();
    // The object is created inside the handler, so the test can reach it only through the
    // reference kept there.
    Spawner& fresh = *first.spawned->GetComponent<Spawner>();
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(fresh.calls, 0);
    event.Raise();
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(fresh.calls, 1);
}

TEST(Event, DestroyedSubscriberHandlesUntilFrameEndThenIsSkipped) {
    World world;
    std::vector<int> calls;
    Listener& a = world.CreateObject("a").AddComponent<Listener>();
    a.calls = &calls;
    Event<int> event;
    event.Subscribe(&a, &Listener::OnValue);
    // Destruction waits for the end of the frame and nothing unsubscribes, so the event itself has
    // to skip the dead component later.
    world.Destroy(a.GetObject());
    event.Raise(1);
    EXPECT_EQ(calls, std::vector<int>{1});
    world.Frame(0.016f);
    event.Raise(2);
    EXPECT_EQ(calls, std::vector<int>{1});
}

// Shared by the tests that use StaticHandler, so each of them sets it to 0 first.
int staticCalls = 0;
void StaticHandler() { ++staticCalls; }

TEST(Event, StaticHandlersSubscribeAndUnsubscribe) {
    staticCalls = 0;
    Event<> event;
    event.Subscribe(&StaticHandler);
    event.Raise();
    event.Unsubscribe(&StaticHandler);
    event.Raise();
    EXPECT_EQ(staticCalls, 1);
}

// Joins two events in OnEnable and leaves through its Subscriptions in OnDisable.
struct HubListener : Component {
    // Static, so these events outlive the world of a test, and a handler left behind would still
    // be there afterwards.
    static inline Event<int> values;
    static inline Event<> pings;
    std::vector<int> heard;
    // Runs on each enabling. Without the Clear in OnDisable, enabling again would subscribe a
    // second time and hear values twice.
    void OnEnable() override {
        _subscriptions.Add(values, this, &HubListener::OnValue);
        _subscriptions.Add(pings, &StaticHandler);
    }
    void OnDisable() override { _subscriptions.Clear(); }
    void OnValue(int value) { heard.push_back(value); }

private:
    Subscriptions _subscriptions;
};

TEST(Subscriptions, DisablingLeavesEveryEventJoinedAndOnlyThisComponentsHandlers) {
    World world;
    HubListener& listener = world.CreateObject("listener").AddComponent<HubListener>();
    std::vector<int> calls;
    Listener& other = world.CreateObject("other").AddComponent<Listener>();
    other.calls = &calls;
    HubListener::values.Subscribe(&other, &Listener::OnValue);
    staticCalls = 0;
    HubListener::values.Raise(1);
    HubListener::pings.Raise();
    listener.SetEnabled(false);
    HubListener::values.Raise(2);
    HubListener::pings.Raise();
    EXPECT_EQ(listener.heard, std::vector<int>{1});
    EXPECT_EQ(staticCalls, 1);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));  // the other subscriber stays

    listener.SetEnabled(true);  // joins again, once
    HubListener::values.Raise(3);
    EXPECT_EQ(listener.heard, (std::vector<int>{1, 3}));
    // Destroying the enabled listener must also run its cleanup: only the handler of other remains
    // on values and none on pings.
    world.Destroy(listener.GetObject());
    world.Frame(0.016f);
    EXPECT_EQ(HubListener::values.HandlerCount(), 1u);
    EXPECT_FALSE(HubListener::pings.HasHandlers());
    // The handler of other is still subscribed and its component dies with the world, so the
    // static event is emptied here.
    HubListener::values.Clear();
}

} // namespace
} // namespace hf::test
