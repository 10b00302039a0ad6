/*
 * Checks the order and frame in which a World calls the hooks of its objects, components and
 * systems, from creation through activation and updates to destruction. Most tests let
 * RecordingComponents append to a shared log, turn it into strings with Hooks and compare the
 * whole sequence. The log is declared before the World because components still write to it while
 * the World is torn down. Creation and activation hooks run at once, whereas Start, Update and the
 * removal of destroyed objects wait for World::Frame.
 */
#include <gtest/gtest.h>

#include "support/RecordingComponent.h"

namespace hf::test {
namespace {

// Gives entries such as a.Start@1: who, which hook, and the frame in which it ran, 0 being before
// the first frame.
std::vector<std::string> Hooks(const std::vector<HookRecord>& log) {
    std::vector<std::string> out;
    for (const auto& r : log) out.push_back(r.who + "." + r.hook + "@" + std::to_string(r.frame));
    return out;
}

// Builds two objects with two recorders each, like a tiny boot scene.
class TwoObjectTemplate : public ObjectTemplate {
public:
    explicit TwoObjectTemplate(std::vector<HookRecord>& log) : _log(log) {}
    Object& Build(World& world, Object* parent) const override {
        Object& root = world.CreateObject("root", parent);
        root.AddComponent<RecordingComponent>(_log, "a");
        Object& child = world.CreateObject("child", &root);
        child.AddComponent<RecordingComponent>(_log, "b");
        return root;
    }

private:
    // A reference that is passed on to every recorder built, so the log must outlive the template
    // and the objects as well.
    std::vector<HookRecord>& _log;
};

TEST(WorldLifecycle, InstantiateWakesAndEnablesWholeTreeBeforeAnyStart) {
    std::vector<HookRecord> log;  // outlives the world, whose teardown still records
    World world;
    world.Instantiate(TwoObjectTemplate(log));
    EXPECT_EQ(Hooks(log), (std::vector<std::string>{"a.Awake@0", "a.OnEnable@0", "b.Awake@0", "b.OnEnable@0"}));
    log.clear();
    world.Frame(1 / 60.0f);
    // Both Starts come before the first Update, so an Update may rely on every component in the
    // tree having started.
    EXPECT_EQ(Hooks(log), (std::vector<std::string>{"a.Start@1", "b.Start@1", "a.Update@1", "b.Update@1"}));
}

TEST(WorldLifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        std::vector<HookRecord>* log;
        bool spawned = false;
        void Update() override {
            if (spawned) return;
            spawned = true;
            GetObject().AddComponent<RecordingComponent>(*log, "late");
        }
    };
    std::vector<HookRecord> log;  // outlives the world, whose teardown still records
    World world;
    // The pointer has no default value; setting it here is early enough because Update does not
    // run before the first Frame.
    world.CreateObject("o").AddComponent<Spawner>().log = &log;
    world.Frame(0.016f);
    // Awake and OnEnable run inside AddComponent, but Start and Update do not join the frame
    // already under way.
    EXPECT_EQ(Hooks(log), (std::vector<std::string>{"late.Awake@1", "late.OnEnable@1"}));
    world.Frame(0.016f);
    EXPECT_EQ(Hooks(log).at(2), "late.Start@2");
}

TEST(WorldLifecycle, DeactivationDisablesSubtreeAndReactivationEnablesIt) {
    std::vector<HookRecord> log;  // outlives the world, whose teardown still records
    World world;
    Object& root = world.Instantiate(TwoObjectTemplate(log));
    world.Frame(0.016f);
    log.clear();
    root.SetActive(false);
    // Only the root was switched off; the child counts as inactive through its parent.
    EXPECT_FALSE(root.FindChild("child")->ActiveInHierarchy());
    world.Frame(0.016f);
    root.SetActive(true);
    // The frame run while inactive adds no Update, and activating again repeats OnEnable but
    // neither Awake nor Start.
    EXPECT_EQ(Hooks(log), (std::vector<std::string>{"a.OnDisable@1", "b.OnDisable@1", "a.OnEnable@2", "b.OnEnable@2"}));
}

TEST(WorldLifecycle, InactiveTemplateChildIsNotWokenUntilActivated) {
    std::vector<HookRecord> log;  // outlives the world, whose teardown still records
    World world;
    Object& root = world.Instantiate(TwoObjectTemplate(log));
    log.clear();
    Object& hidden = world.CreateObject("hidden", &root);
    // Must come before AddComponent, which would otherwise wake and enable the recorder at once.
    hidden.SetActive(false);
    hidden.AddComponent<RecordingComponent>(log, "h");
    EXPECT_TRUE(log.empty());
    hidden.SetActive(true);
    EXPECT_EQ(Hooks(log), (std::vector<std::string>{"h.Awake@0", "h.OnEnable@0"}));
}

TEST(WorldLifecycle, DestroyedObjectStaysUntilFrameEndThenRefReadsEmpty) {
    std::vector<HookRecord> log;  // outlives the world, whose teardown still records
    World world;
    Object& root = world.Instantiate(TwoObjectTemplate(log));
    Ref<Object> rootRef(&root);
    // Points at a component on the child, to show that destroying the root also empties references
    // into its subtree.
    Ref<RecordingComponent> childRecorder(root.FindChild("child")->GetComponent<RecordingComponent>());
    world.Frame(0.016f);
    log.clear();

    struct Killer : Component {
        Ref<Object> target;
        void Update() override {
            if (target) GetWorld().Destroy(*target);
        }
    };
    world.CreateObject("killer").AddComponent<Killer>().target = rootRef;
    world.Frame(0.016f);  // killer starts and destroys in this frame's update
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(childRecorder);
    // Going through an empty Ref throws instead of reaching a component that is gone.
    EXPECT_THROW(childRecorder->Enabled(), EmptyRefError);
    const auto hooks = Hooks(log);
    // Only the last four entries matter, since the frame's Start or Update records may precede
    // them. The whole tree is disabled before the first OnDestroy runs.
    EXPECT_EQ(std::vector<std::string>(hooks.end() - 4, hooks.end()),
              (std::vector<std::string>{"a.OnDisable@2", "b.OnDisable@2", "a.OnDestroy@2", "b.OnDestroy@2"}));
    EXPECT_EQ(world.Find("root"), nullptr);
}

TEST(WorldLifecycle, ThrowingHookIsLoggedWithComponentAndHookAndFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    struct Counter : Component {
        int updates = 0;
        void Update() override { ++updates; }
    };
    std::vector<std::string> errors;
    // The sink is global and captures errors by reference, so it has to be put back before this
    // test returns.
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    World world;
    world.CreateObject("bad").AddComponent<Thrower>();
    // Created after the throwing object, so its update shows that the frame continued past the
    // exception.
    Counter& counter = world.CreateObject("good").AddComponent<Counter>();
    world.Frame(0.016f);
    Log::SetSink({});
    EXPECT_EQ(counter.updates, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Thrower.Update on 'bad' threw: boom"), std::string::npos);
}

TEST(WorldLifecycle, GetComponentInParentMatchesDerivedTypesOwnObjectFirst) {
    struct Base : Component {};
    struct Derived : Base {};
    World world;
    Object& parent = world.CreateObject("parent");
    Derived& onParent = parent.AddComponent<Derived>();
    Object& child = world.CreateObject("child", &parent);
    // The child has no match of its own, so the search moves up and accepts a Derived where a Base
    // is asked for.
    EXPECT_EQ(child.GetComponentInParent<Base>(), &onParent);
    Base& onChild = child.AddComponent<Base>();
    EXPECT_EQ(child.GetComponentInParent<Base>(), &onChild);
    // The match does not work the other way: a plain Base is not returned as a Derived, and
    // GetComponent does not look at the parent.
    EXPECT_EQ(child.GetComponent<Derived>(), nullptr);
}

TEST(WorldLifecycle, FixedStepsFollowGameTimeWithCap) {
    struct StepCounter : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    World world;
    StepCounter& counter = world.CreateObject("o").AddComponent<StepCounter>();
    world.Frame(0.0f);  // start
    world.Frame(0.1f);
    // A fixed step is 0.02 s, so 0.1 s gives 5 steps.
    EXPECT_EQ(counter.steps, 5);
    world.Frame(2.0f);  // capped at 1/3 s of game time: 16 steps, remainder kept
    // 1/3 s holds 16 whole steps with about 0.013 s left over: 5 + 16 = 21.
    EXPECT_EQ(counter.steps, 21);
    world.GetTime().timeScale = 0.2f;
    world.Frame(0.1f);  // 0.02 s of game time
    // The leftover 0.013 s plus 0.02 s makes 0.033 s, enough for one more step but not two.
    EXPECT_EQ(counter.steps, 22);
}

// A system's hook may reach for a system that does not exist yet (the shop asks for
// the tweens while the UI routes a press): the frame must go on over the grown list.
TEST(WorldLifecycle, ASystemCreatedByAnotherSystemsHookTakesPartSafely) {
    struct Late : WorldSystem {
        explicit Late(World&) {}
        int inputs = 0;
        void ProcessInput() override { ++inputs; }
    };
    struct Creator : WorldSystem {
        World& world;
        explicit Creator(World& w) : world(w) {}
        void ProcessInput() override {
            world.GetSystem<Late>();  // the list of one grows: its storage moves
        }
    };
    World world;
    // Systems are created on first request, so Late does not exist until Creator's hook asks for
    // it during the first frame.
    world.GetSystem<Creator>();
    world.Frame(0.016f);
    world.Frame(0.016f);
    // Two inputs in two frames: the new system already took part in the pass that created it.
    EXPECT_EQ(world.GetSystem<Late>().inputs, 2);
}

} // namespace
} // namespace hf::test
