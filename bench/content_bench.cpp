// Building objects from compiled templates: what a room pays for every prop it rebuilds.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/content_library.h"
#include "engine/content/registry.h"
#include "engine/core/world.h"

namespace {

using namespace engine;

int awakeCount = 0;

// A plain record nested in BenchObject's Save field, so the template also exercises filling a
// struct inside a component. The template leaves out Attaching, which keeps its default.
struct BenchSave {
    int32_t ObjectID = 0;
    int32_t PrefabID = 0;
    bool Attaching = false;
};

// Every bench component wakes and enables like a light game component.
struct BenchComponent : Component {
    void Awake() override { ++awakeCount; }
    // Makes the compiler treat the pointer as used, so the call cannot be reduced to nothing.
    void OnEnable() override { benchmark::DoNotOptimize(this); }
};

// Bottom is written in the template as a node name, so building a prop includes turning that name
// into a handle.
struct BenchObject : BenchComponent {
    BenchSave Save;
    Handle<Node> Bottom;
};
// Covers an enum field: the template names the mode as text, and "Speed" replaces the default
// TimeReach.
struct BenchMover : BenchComponent {
    enum class Mode { TimeReach, Speed };
    float Speed = 1;
    Mode MoveMode = Mode::TimeReach;
    Handle<Node> Target;
};
// Used with fields on the root and without any on the open and closed looks, where the defaults
// hold.
struct BenchToucher : BenchComponent {
    bool Touchable = true;
    int32_t Sound = -1;
};
struct BenchBase : BenchComponent {
    int32_t BaseID = 0;
    glm::vec2 Size{1};
    bool Snap = false;
    float MaxHeight = 0;
};
// Preview points at a component, not a node, so the template writes it as node and type:
// "Base0:BenchBase".
struct BenchFinder : BenchComponent {
    float Range = 0;
    Handle<BenchBase> Preview;
};
struct BenchCollider : BenchComponent {
    glm::vec2 Size{1};
    glm::vec2 Offset{0};
};
struct BenchLimit : BenchComponent {
    Handle<BenchBase> Base;
    float Height = 0;
};
// The template gives Sprite in two forms: a bare path on the decorations, and an object with
// picture and region on the open look.
struct BenchSprite : BenchComponent {
    SpriteRef Sprite;
    Color Tint;
    int32_t Order = 0;
};

// The variable exists for its initialiser, which runs during static initialisation and so
// registers every type before main starts and the benchmark compiles its template. The names given
// here must match the "type" and "fields" words in PropTemplate; a difference would keep the
// template from compiling as the benchmark expects.
const bool registered = [] {
    RegisterRecord<BenchSave>("BenchSave", [](auto& t) {
        t.Field("ObjectID", &BenchSave::ObjectID)
            .Field("PrefabID", &BenchSave::PrefabID)
            .Field("Attaching", &BenchSave::Attaching);
    });
    RegisterEnum<BenchMover::Mode>("BenchMover.Mode", {{"TimeReach", BenchMover::Mode::TimeReach},
                                                       {"Speed", BenchMover::Mode::Speed}});
    RegisterComponent<BenchObject>("BenchObject", [](auto& t) {
        t.Field("Save", &BenchObject::Save).Field("Bottom", &BenchObject::Bottom);
    });
    RegisterComponent<BenchMover>("BenchMover", [](auto& t) {
        // The template's key need not be the member's name: "Mode" fills MoveMode.
        t.Field("Speed", &BenchMover::Speed)
            .Field("Mode", &BenchMover::MoveMode)
            .Field("Target", &BenchMover::Target);
    });
    RegisterComponent<BenchToucher>("BenchToucher", [](auto& t) {
        t.Field("Touchable", &BenchToucher::Touchable).Field("Sound", &BenchToucher::Sound);
    });
    RegisterComponent<BenchBase>("BenchBase", [](auto& t) {
        t.Field("BaseID", &BenchBase::BaseID)
            .Field("Size", &BenchBase::Size)
            .Field("Snap", &BenchBase::Snap)
            .Field("MaxHeight", &BenchBase::MaxHeight);
    });
    RegisterComponent<BenchFinder>("BenchFinder", [](auto& t) {
        t.Field("Range", &BenchFinder::Range).Field("Preview", &BenchFinder::Preview);
    });
    RegisterComponent<BenchCollider>("BenchCollider", [](auto& t) {
        t.Field("Size", &BenchCollider::Size).Field("Offset", &BenchCollider::Offset);
    });
    RegisterComponent<BenchLimit>("BenchLimit", [](auto& t) {
        t.Field("Base", &BenchLimit::Base).Field("Height", &BenchLimit::Height);
    });
    return RegisterComponent<BenchSprite>("BenchSprite", [](auto& t) {
        t.Field("Sprite", &BenchSprite::Sprite)
            .Field("Tint", &BenchSprite::Tint)
            .Field("Order", &BenchSprite::Order);
    });
}();

// A prop as the authoring tool lays it out: root, foot, six bases with limit setters, an open
// and a closed look and four decorations: 20 nodes, 30 components.
std::string PropTemplate() {
    // The nodes add up as root 1, foot 1, bases with their limits 12, looks 2 and decorations 4,
    // which is 20. The components are 3 on the root, 2 on the foot, 3 for each of the six bases, 2
    // and 1 on the looks and 4 on the decorations, which is 30. The benchmark tests both totals,
    // so a change here needs the same change there.
    std::string bases;
    for (int i = 0; i < 6; ++i) {
        const std::string name = "Base" + std::to_string(i);
        // Each piece starts with a comma because it follows the foot in the children array. For i
        // = 3 the node is Base3 at [0, 3] with BaseID 103, and its Limit child refers back to
        // "Base3:BenchBase", so each limit finds its own base by the numbered name.
        bases += R"(, {"name": ")" + name + R"(", "layer": 0, "position": [0, )" +
                 std::to_string(i) + R"(], "components": [
            {"type": "BenchBase", "fields": {"BaseID": )" +
                 std::to_string(100 + i) +
                 R"(, "Size": [2, 0.5], "Snap": true, "MaxHeight": 3}},
            {"type": "BenchCollider", "fields": {"Size": [2, 0.5], "Offset": [0, 0.25]}}],
          "children": [{"name": "Limit", "components": [
            {"type": "BenchLimit", "fields": {"Base": ")" +
                 name + R"(:BenchBase", "Height": 2}}]}]})";
    }
    std::string decorations;
    for (int i = 0; i < 4; ++i) {
        decorations += R"(, {"name": "Deco)" + std::to_string(i) + R"(", "components": [
            {"type": "BenchSprite", "fields": {"Sprite": "pictures/deco.svg", "Tint": "#FFEEDD", "Order": )" +
                       std::to_string(i) + "}}]}";
    }
    // The root's fields name "Bottom", and the foot's name "Base0", before those nodes appear in
    // the text, so the references point forward.
    return R"({"name": "Prop", "components": [
        {"type": "BenchObject", "fields": {"Save": {"ObjectID": 7, "PrefabID": 12}, "Bottom": "Bottom"}},
        {"type": "BenchMover", "fields": {"Speed": 4, "Mode": "Speed", "Target": "Bottom"}},
        {"type": "BenchToucher", "fields": {"Touchable": true, "Sound": 16}}],
      "children": [
        {"name": "Bottom", "position": [0, -0.5], "components": [
            {"type": "BenchFinder", "fields": {"Range": 1.5, "Preview": "Base0:BenchBase"}},
            {"type": "BenchCollider", "fields": {"Size": [1, 2], "Offset": [0, 1]}}]})" +
           bases + R"(,
        {"name": "Open", "components": [{"type": "BenchToucher"},
            {"type": "BenchSprite", "fields": {"Sprite": {"picture": "pictures/open.svg", "region": [0, 0, 64, 64]}}}]},
        {"name": "Close", "active": false, "components": [{"type": "BenchToucher"}]})" +
           decorations + "]}";
}

// Instantiating the prop template and running Awake and OnEnable on its 30 components.
void BM_InstantiateTemplate(benchmark::State& state) {
    // The process id in the folder name keeps two runs at the same time from sharing or deleting
    // each other's files.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("taletown-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "Prefabs2");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the library reads it.
    std::ofstream(root / "Prefabs2" / "12.json") << PropTemplate();
    ContentLibrary library{ResourcePaths(root)};
    std::shared_ptr<const Template> prop = library.Load("Prefabs2/12");
    // The compiled template is already in memory, so the folder can go. Removing it before the
    // test below also cleans up when the benchmark is skipped.
    std::filesystem::remove_all(root);
    // Stops the benchmark from timing a template that is incomplete or has errors, which would
    // give a number that means nothing.
    if (!prop->Loaded || !prop->Errors.Empty() || prop->Nodes.size() != 20 ||
        prop->Components.size() != 30) {
        state.SkipWithError("the bench template did not compile as expected");
        return;
    }
    World world;
    int built = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Instantiate(world, *prop, nullptr, glm::vec3(1, 2, 50)));
        // After every 256 props, 5120 nodes, the world is emptied so that it does not grow with
        // the number of iterations. The timer is paused meanwhile, so the result covers building
        // and not destroying.
        if (++built % 256 == 0) {
            state.PauseTiming();
            world.DestroySceneNodes();
            state.ResumeTiming();
        }
    }
    // Reported beside the time, so that a result can be read against the size of the template.
    state.counters["nodes"] = double(prop->Nodes.size());
    state.counters["components"] = double(prop->Components.size());
}
BENCHMARK(BM_InstantiateTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
