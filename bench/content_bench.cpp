// Loading and building a template against the shape of its file: many siblings, each a
// nested template instance with an override, and a deep chain of children (up to what
// the reader allows). Both must cost time linear in the objects: items per second stay
// flat as the count grows.
#include "bench/BenchMain.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/World.h"

namespace {

using namespace hf;

class BenchContent {
public:
    BenchContent() : _root(std::filesystem::temp_directory_path() / ("hiltfall-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_root);
        Write("Leaf.json", R"({"name": "Leaf", "children": [{"name": "Inner"}]})");
    }
    ~BenchContent() { std::filesystem::remove_all(_root); }

    void Write(const std::string& path, const std::string& text) const { std::ofstream(_root / path) << text; }
    const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path _root;
};

void Load(benchmark::State& state, const BenchContent& content, const std::string& file) {
    for (auto _ : state) {
        World world;
        Assets& assets = world.GetSystem<Assets>();
        assets.SetRoot(content.Root());
        world.Instantiate(*assets.Load<Template>(file));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void SiblingInstances(benchmark::State& state) {
    BenchContent content;
    std::string text = R"({"name": "Root", "children": [)";
    for (int i = 0; i < state.range(0); ++i)
        text += (i ? "," : "") + std::string(R"({"template": "Leaf.json", "overrides": {"Inner": {"active": false}}})");
    content.Write("Siblings.json", text + "]}");
    Load(state, content, "Siblings.json");
}
BENCHMARK(SiblingInstances)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

void DeepChildren(benchmark::State& state) {
    BenchContent content;
    std::string text;
    for (int i = 0; i < state.range(0); ++i) text += R"({"name": "N", "children": [)";
    text += R"({"name": "Bottom"})";
    for (int i = 0; i < state.range(0); ++i) text += "]}";
    content.Write("Deep.json", text);
    Load(state, content, "Deep.json");
}
BENCHMARK(DeepChildren)->Arg(30)->Arg(60)->Arg(120)->Unit(benchmark::kMillisecond);

} // namespace

HF_BENCHMARK_MAIN()
