// The UI's per-frame costs: building the draw list, hit tests, and a frame of pointer events.
#include <benchmark/benchmark.h>

#include "engine/input/input.h"
#include "engine/render/recording_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_renderer.h"
#include "engine/ui/ui_text.h"

namespace {

using namespace engine;

RectTransform* UiNode(World& world, Node* parent, glm::vec2 at, glm::vec2 size) {
    auto* rect = world.CreateNode("ui", parent)->AddComponent<RectTransform>();
    rect->SizeDelta = size;
    rect->SetAnchoredPosition(at);
    return rect;
}

// A 1080p canvas with `count` buttons in rows of 20, each an image, a button and (every tenth)
// a label; half the rows sit in a masked strip, half of whose buttons lie outside the mask.
Canvas* BuildScreen(World& world, int count) {
    world.Service<Input>().SetScreenSize({1920, 1080});
    Node* root = world.CreateNode("canvas");
    Canvas* canvas = root->AddComponent<Canvas>();
    canvas->Layout({1920, 1080});
    RectTransform* strip = UiNode(world, root, {0, -200}, {1600, 600});
    strip->GetNode().AddComponent<RectMask>();
    strip->GetNode().AddComponent<UiImage>();
    auto* scroll = strip->GetNode().AddComponent<ScrollView>();
    RectTransform* content = UiNode(world, &strip->GetNode(), {800, 0}, {3200, 600});
    scroll->Content = content;
    for (int i = 0; i < count; ++i) {
        const bool inStrip = (i / 20) % 2 == 1;
        Node* parent = inStrip ? &content->GetNode() : root;
        const glm::vec2 at(-1500 + (i % 20) * 160, 400 - (i / 40) * 90);
        RectTransform* rect = UiNode(world, parent, at, {140, 80});
        rect->GetNode().AddComponent<UiImage>()->Type = UiImage::ImageType::Sliced;
        rect->GetNode().AddComponent<UiButton>();
        if (i % 10 == 0)
            UiNode(world, &rect->GetNode(), {0, 0}, {140, 80})
                ->GetNode()
                .AddComponent<UiText>()
                ->Text = std::to_string(i);
    }
    return canvas;
}

// Building the UI's draw list for a screen of N buttons (texts already rendered).
void BM_UiBuild(benchmark::State& state) {
    World world;
    BuildScreen(world, int(state.range(0)));
    RecordingBackend backend({1920, 1080});
    UiRenderer& renderer = world.Service<UiRenderer>();
    DrawList list;
    renderer.Build(list, backend);
    for (auto _ : state) {
        list.Clear();
        renderer.Build(list, backend);
        benchmark::DoNotOptimize(list.Vertices.data());
    }
    state.counters["drawn"] = double(renderer.LastDrawnCount());
}
BENCHMARK(BM_UiBuild)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

// One hit test that misses every button and so looks at them all.
void BM_UiRaycast(benchmark::State& state) {
    World world;
    BuildScreen(world, int(state.range(0)));
    UiEventSystem& events = world.Service<UiEventSystem>();
    for (auto _ : state) benchmark::DoNotOptimize(events.Raycast({5, 5}));
}
BENCHMARK(BM_UiRaycast)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

// A whole frame with two fingers dragging the strip and the mouse hovering: layout, hit tests,
// events, the scroll view's step and every button's update.
void BM_UiPointerFrame(benchmark::State& state) {
    World world;
    BuildScreen(world, int(state.range(0)));
    Input& input = world.Service<Input>();
    input.FingerDown(0, {900, 340});
    input.FingerDown(1, {300, 900});
    input.BeginFrame();
    world.Step(1.0f / 60);
    float x = 900;
    for (auto _ : state) {
        x = x < 200 ? 900 : x - 7;
        input.FingerMove(0, {x, 340});
        input.MouseMove({x, 700});
        input.BeginFrame();
        world.Step(1.0f / 60);
    }
}
BENCHMARK(BM_UiPointerFrame)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
