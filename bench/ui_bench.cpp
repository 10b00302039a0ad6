// UI cost per frame over 500 elements: layout alone, and layout with a press, drag
// and release routed to the topmost of overlapping receivers. Goal: under 50 us.
#include "bench/BenchMain.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace hf;

constexpr int Elements = 500;

// Five screens of 20 panels, each panel holding a button image and a label.
struct Screens {
    // The world must stay declared before ui: members are initialized in declaration order, and ui
    // is fetched from the world.
    World world;
    UiSystem& ui = world.GetSystem<UiSystem>();

    Screens() {
        int made = 0;
        for (int screen = 0; made < Elements; ++screen) {
            Object& root = world.CreateObject("screen");
            // A rising sort order stacks the screens. Their panels sit at the same positions, so a
            // pointer over one meets a pile of candidates.
            root.AddComponent<Canvas>().sortOrder = screen;
            made += 2;  // the canvas's rectangle and a background
            // Anchors from 0 to 1 with no extra size stretch the background over its parent. Only
            // the first screen's background takes raycasts; those of the screens above it do not.
            Add(root, {0, 0}, {1, 1}, {0, 0}, {0, 0}).raycastTarget = screen == 0;
            // A full screen adds 2 + 20 * 4 = 82 to the count. Six screens reach 492, and a
            // seventh goes to 494, 498 and 502, where both loops stop. The limit is tested between
            // panels, so the count may pass it slightly.
            for (int panel = 0; panel < 20 && made < Elements; ++panel, made += 4) {
                // Panels are 100 high and 110 apart, which leaves a gap of 10 between neighbours.
                Object& item = Add(root, {0.5f, 0}, {0.5f, 0}, {0, 100.0f + panel * 110.0f}, {900, 100}).GetObject();
                Object& button = Add(item, {1, 0.5f}, {1, 0.5f}, {-80, 0}, {140, 80}).GetObject();
                button.AddComponent<Button>();
                Object& text = world.CreateObject("text", &item);
                text.AddComponent<RectTransform>().sizeDelta = {600, 80};
                text.AddComponent<Label>().text = "label";
            }
        }
    }

    // Returns the image so that the caller can either set its raycast flag or go on to the object
    // to add children and components.
    Image& Add(Object& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 position, Vec2 size) {
        Object& object = world.CreateObject("element", &parent);
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.anchorMin = anchorMin;
        rect.anchorMax = anchorMax;
        rect.anchoredPosition = position;
        rect.sizeDelta = size;
        return object.AddComponent<Image>();
    }
};

void BM_UiLayout500(benchmark::State& state) {
    Screens screens;
    // The screens are built once outside the loop and nothing changes between passes, so this is
    // the cost of laying out an unchanged tree.
    for (auto _ : state) screens.ui.RefreshLayout();
}
BENCHMARK(BM_UiLayout500)->Unit(benchmark::kMicrosecond);

void BM_UiLayoutAndPointerRouting500(benchmark::State& state) {
    Screens screens;
    const Vec2 onAButton(1002, 150);
    for (auto _ : state) {
        // Each iteration posts a whole gesture, so no press is left open for the next one. All
        // three events are queued before the single ProcessInput call that handles them.
        screens.ui.PostPointer(PointerPhase::Down, onAButton);
        screens.ui.PostPointer(PointerPhase::Drag, onAButton + Vec2(3, 0));
        screens.ui.PostPointer(PointerPhase::Up, onAButton + Vec2(3, 0));
        screens.ui.ProcessInput();
    }
}
BENCHMARK(BM_UiLayoutAndPointerRouting500)->Unit(benchmark::kMicrosecond);

} // namespace

HF_BENCHMARK_MAIN()
