// Placement costs: previewing the base under a carried prop in a furnished room, and putting a
// stack of things back in draw order after a drop.
#include <benchmark/benchmark.h>

#include "../tests/game/interaction/placement_room.h"

namespace {

using game::testing::PlacementRoom;
using game::testing::Prop;

// The base preview of a prop carried over a crowded corner of a room with N bases: tables and
// shelves along the 400-unit street, four of them around the finger.
void BM_BasePreview(benchmark::State& state) {
    PlacementRoom room;
    const int bases = int(state.range(0));
    for (int i = 0; i < bases - 4; ++i)
        room.Surface("table", {-200.0f + 400.0f * float(i) / float(bases), 1.0f + float(i % 7)}, 2);
    for (int i = 0; i < 4; ++i) room.Surface("shelf", {0.3f * float(i), 2.8f + 0.1f * float(i)}, 2);
    Prop cup = room.Add({"cup", {0, 3}, {0.5f, 0.6f}});
    room.Frames(2);
    cup.Touch->OnTouch({0, 3, 50});
    cup.Touch->OnTouchPositionChanged({0.2f, 3, 50});
    room.Frames(5);
    for (auto _ : state) {
        cup.Find->SelectedUpdate({0.2f, 3});
        benchmark::DoNotOptimize(cup.Find->BasePreview.Get());
    }
    if (!cup.Find->BasePreview) state.SkipWithError("no base previewed");
}
BENCHMARK(BM_BasePreview)->Arg(300)->Unit(benchmark::kMicrosecond);

// Re-ordering a stack of N objects after a drop: a table carrying plates carrying cakes, every
// base ordering its load by its carrier, every object with a sprite.
void BM_Restack(benchmark::State& state) {
    PlacementRoom room;
    const int count = int(state.range(0));
    Prop table = room.Add({"table", {0, 1}, {12, 1}, {{{0, 0.5f}, {12, 0.2f}}}, false, true});
    table.Base()->MyBaseAttributes.InheirtLayer = true;
    std::vector<Prop> plates;
    std::vector<std::pair<Prop, size_t>> cakes;  // each with its plate's index
    for (int made = 1; made < count;) {
        Prop plate = room.Add({"plate",
                               {-5.0f + 1.6f * float(plates.size()), 2},
                               {1.5f, 0.2f},
                               {{{0, 0.1f}, {1.5f, 0.1f}}},
                               true,
                               true});
        plate.Base()->MyBaseAttributes.InheirtLayer = true;
        plates.push_back(plate);
        ++made;
        for (int c = 0; c < 6 && made < count; ++c, ++made) {
            Prop cake =
                room.Add({"cake", {plate.Position().x, 2.2f}, {0.2f, 0.2f}, {}, true, true});
            cakes.emplace_back(cake, plates.size() - 1);
        }
    }
    room.Frame();
    for (Prop& plate : plates) {
        plate.Find->BasePreview = table.Base();
        plate.Find->TryAttach();
    }
    room.Seconds(1);
    for (auto& [cake, plate] : cakes) {
        cake.Find->BasePreview = plates[plate].Base();
        cake.Find->TryAttach();
    }
    Prop& last = cakes.back().first;
    room.Seconds(2);
    const auto stack = last.Layer->SortAllLayers(*table.Layer);
    if (int(stack.size()) != count) state.SkipWithError("the stack is not complete");
    for (auto _ : state) {
        last.Layer->ResetLayer(false);
        benchmark::DoNotOptimize(last.Layer->OrderValue);
    }
    state.counters["stack"] = double(stack.size());
}
BENCHMARK(BM_Restack)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
