// Core engine costs: an event raise, a template's instantiate and destroy, one frame.
#include "bench/BenchMain.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/Event.h"
#include "engine/core/World.h"

namespace hf::bench {
namespace {

// Receives the raised values; each Raise(1) adds 1 to total, so the handler costs almost nothing
// and the time is the event's own.
struct Counter {
    long total = 0;
    void Add(int value) { total += value; }
};

void EventRaiseSixteenHandlers(benchmark::State& state) {
    Event<int> event;
    Counter counters[16];
    // Subscribing happens before the timed loop, so only Raise is measured. The counters are
    // handed over by address and have to stay in place while the event is raised.
    for (Counter& counter : counters) event.Subscribe(&counter, &Counter::Add);
    for (auto _ : state) event.Raise(1);
    // Makes one handler's result observable, so the calls cannot be optimized away as having no
    // effect.
    benchmark::DoNotOptimize(counters[15].total);
}
BENCHMARK(EventRaiseSixteenHandlers);

// A component with the kinds of fields levels carry.
class Spinner : public Component {
public:
    // The names bound here are the keys that SixtyObjectTemplate writes under "fields". The angle
    // is not bound: it is running state that starts at 0 in each instance.
    static void DescribeFields(Binder<Spinner>& binder) {
        binder.Field("speed", &Spinner::speed).Field("axis", &Spinner::axis).Field("pivot", &Spinner::pivot);
    }

    float speed = 0;
    Vec3 axis{0, 1, 0};
    Ref<Object> pivot;
    float angle = 0;
    void Update() override {
        angle += speed * GetTime().deltaTime;
        // glm::angleAxis takes radians and expects a unit axis, so speed is in radians per second
        // and an axis given in content must have length 1.
        GetTransform().SetLocalRotation(glm::angleAxis(angle, axis));
    }
};

// Root, 11 groups of 4 parts, and 4 loose props: 60 objects, 48 with a Spinner.
std::string SixtyObjectTemplate() {
    std::string groups;
    for (int g = 0; g < 11; ++g) {
        std::string parts;
        // Each part's pivot refers to the id of the group that holds it, such as "g3", so
        // instantiating also has to resolve 44 references between objects.
        for (int p = 0; p < 4; ++p)
            parts += std::string(p ? "," : "") + R"({"name": "Part)" + std::to_string(p) +
                     R"(", "position": [1, 0, 0], "components": [{"type": "Spinner", "fields": {"speed": 2, "axis": [0, 0, 1], "pivot": {"ref": "g)" +
                     std::to_string(g) + R"("}}}]})";
        groups += std::string(g ? "," : "") + R"({"name": "Group)" + std::to_string(g) + R"(", "id": "g)" +
                  std::to_string(g) + R"(", "rotation": [0, 0, 30], "children": [)" + parts + "]}";
    }
    // The comma can lead here because the 11 groups are already in the list.
    for (int p = 0; p < 4; ++p) groups += R"(, {"name": "Prop)" + std::to_string(p) + R"(", "layer": 7})";
    return R"({"name": "Level", "children": [)" + groups + "]}";
}

void InstantiateAndDestroySixtyObjectTemplate(benchmark::State& state) {
    // The template names this component by the string "Spinner", so the type is registered before
    // the level is loaded.
    ComponentRegistry::Register<Spinner>("Spinner");
    // The process id keeps two runs at the same time from sharing, and deleting, one folder.
    const auto folder = std::filesystem::temp_directory_path() / ("hiltfall-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Level.json") << SixtyObjectTemplate();
    {
        World world;
        Assets& assets = world.GetSystem<Assets>();
        assets.SetRoot(folder);
        const auto level = assets.Load<Template>("Level.json");
        // Guards the meaning of the figure: a template of another size would still run but give a
        // time that cannot be compared.
        if (!level || level->ObjectCount() != 60) state.SkipWithError("the template did not load with 60 objects");
        for (auto _ : state) {
            if (!level) break;
            world.Destroy(world.Instantiate(*level));
            // The frame belongs to the measured work: destroyed objects are swept by the end of a
            // frame, so without it they would pile up from one iteration to the next.
            world.Frame(1 / 60.0f);
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(InstantiateAndDestroySixtyObjectTemplate)->Unit(benchmark::kMicrosecond);

class Worker : public Component {
public:
    float phase = 0;
    float value = 0;
    void Update() override {
        phase += GetTime().deltaTime;
        // Each update depends on the last one's result, which keeps the work real yet tiny;
        // halving the old value stops it from adding up without limit by itself.
        value = value * 0.5f + phase * phase;
    }
};

void FrameOfThousandComponents(benchmark::State& state) {
    World world;
    for (int i = 0; i < 100; ++i) {
        Object& object = world.CreateObject("Worker" + std::to_string(i));
        for (int c = 0; c < 10; ++c) object.AddComponent<Worker>();
    }
    // One frame runs untimed, so work done only on the components' first frame stays out of the
    // result.
    world.Frame(1 / 60.0f);
    for (auto _ : state) world.Frame(1 / 60.0f);
}
BENCHMARK(FrameOfThousandComponents)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace hf::bench

HF_BENCHMARK_MAIN()
