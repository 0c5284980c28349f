// Posing and meshing a character-sized skeleton: about 40 bones, 50 slots, two arm IK
// constraints, and animations that key most bones, as a room full of characters does each frame.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_json.h"
#include "engine/skeleton/skeleton_mesh.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// The inner two-item lists, each led by a string, make nlohmann::json build one object, not an
// array. Position and rotation are relative to the parent, which is given by name.
Json Bone(const std::string& name, const std::string& parent, float x, float y, float rotation,
          float length = 0.3f) {
    return {{"name", name}, {"parent", parent},     {"x", x},
            {"y", y},       {"rotation", rotation}, {"length", length}};
}

// Keys for `bones`: each swings around its setup angle in four bezier-eased steps.
Json SwingKeys(float amplitude, float duration, float phase) {
    Json keys = Json::array();
    // Five keys bound the four steps. With amplitude 15, duration 1 and phase 0 they are +15, -15,
    // +15, -15, +15 at 0, 0.25, 0.5, 0.75 and 1. The first and last angles agree, so a looped
    // track has no jump.
    for (int k = 0; k <= 4; ++k) {
        const float angle = amplitude * ((k + int(phase)) % 2 == 0 ? 1.0f : -1.0f);
        keys.push_back(
            {{"time", duration * k / 4}, {"angle", angle}, {"curve", {0.25, 0, 0.75, 1}}});
    }
    return keys;
}

// Builds the whole skeleton document as text, so that it goes through the same reader as a file
// would. The slots and animation keys are derived from the bone list, so a bone added there gets
// both unless the name tests skip it. As written it yields 41 bones and 52 slots.
std::string HumanJson() {
    Json bones = Json::array({{{"name", "root"}}, Bone("bone", "root", 0, 1.0f, 90)});
    // Reading the name of the last bone pushed turns this list into a chain: back1 hangs from
    // "bone", back2 from back1, and so on up to the head.
    for (const char* name : {"back1", "back2", "chest", "neck", "head"}) {
        bones.push_back(Bone(name, bones.back()["name"], 0.25f, 0, 0));
    }
    for (const char* face :
         {"eyeL", "eyeR", "browL", "browR", "mouth", "hair1", "hair2", "hair3", "earL", "earR"}) {
        bones.push_back(Bone(face, "head", 0.2f, 0.05f, 0, 0.05f));
    }
    for (const char* side : {"L", "R"}) {
        const std::string s = side;
        bones.push_back(Bone("shoulder" + s, "chest", 0.1f, s == "L" ? 0.2f : -0.2f, 180));
        bones.push_back(Bone("upper" + s, "shoulder" + s, 0.05f, 0, 20));
        bones.push_back(Bone("lower" + s, "upper" + s, 0.3f, 0, 10));
        bones.push_back(Bone("hand" + s, "lower" + s, 0.3f, 0, 0, 0.1f));
        bones.push_back(Bone("fingers" + s, "hand" + s, 0.1f, 0, 0, 0.05f));
        bones.push_back(Bone("thigh" + s, "bone", -0.05f, s == "L" ? 0.1f : -0.1f, 180, 0.45f));
        bones.push_back(Bone("shin" + s, "thigh" + s, 0.45f, 0, 0, 0.45f));
        bones.push_back(Bone("foot" + s, "shin" + s, 0.45f, 0, 90, 0.15f));
        bones.push_back(Bone("toe" + s, "foot" + s, 0.15f, 0, 0, 0.05f));
        // The IK targets hang from the root, outside the arm chains, so that bending an arm does
        // not move the point it reaches for.
        bones.push_back(Bone("reach" + s, "root", s == "L" ? 0.5f : -0.5f, 1.2f, 0));
    }
    bones.push_back(Bone("skirt", "bone", 0, 0, 180, 0.3f));
    for (const char* cape : {"cape1", "cape2", "cape3"}) {
        // cape1 needs its parent named, because the last bone at that point is the skirt. cape2
        // and cape3 then chain on from it.
        bones.push_back(Bone(cape, cape[4] == '1' ? "chest" : bones.back()["name"], 0.2f, 0, 200));
    }

    Json slots = Json::array();
    Json skin = Json::object();
    auto addSlot = [&](const std::string& slot, const std::string& bone) {
        slots.push_back({{"name", slot}, {"bone", bone}, {"attachment", slot}});
        skin[slot][slot] = {{"picture", "characters/" + slot + ".svg"},
                            {"x", 0.1},
                            {"width", 0.3},
                            {"height", 0.2}};
        // A second attachment under the slot's name plus "b". The slot starts with the first one;
        // the blink animation switches eyeL to eyeLb and back.
        skin[slot][slot + "b"] = {
            {"picture", "characters/" + slot + "b.svg"}, {"width", 0.3}, {"height", 0.2}};
    };
    for (const Json& bone : bones) {
        const std::string name = bone["name"];
        if (name == "root" || name.starts_with("reach")) continue;
        addSlot(name, name);
        if (name == "chest" || name == "head" || name == "back2" || name == "skirt" ||
            name.starts_with("upper") || name.starts_with("lower") || name.starts_with("thigh") ||
            name.starts_with("shin") || name.starts_with("foot")) {
            addSlot(name + "Cloth", name);
        }
    }

    Json walk = Json::object(), idle = Json::object(), wave = Json::object(),
         blink = Json::object();
    int phase = 0;
    for (const Json& bone : bones) {
        const std::string name = bone["name"];
        if (name == "root" || name.starts_with("reach")) continue;
        // The increment comes between the two calls, so walk and idle start a bone on opposite
        // sides: "bone" gets phase 0 in walk (+15 first) and 1 in idle (-3 first). Neighbours in
        // the list alternate too.
        walk[name]["rotate"] = SwingKeys(15, 1, float(phase++));
        idle[name]["rotate"] = SwingKeys(3, 2, float(phase));
        if (name == "bone" || name == "chest" || name == "head") {
            walk[name]["translate"] = Json::array(
                {{{"time", 0}, {"y", 0.02}}, {{"time", 0.5}}, {{"time", 1}, {"y", 0.02}}});
        }
    }
    // These bones are keyed by walk and idle as well, so the wave has something to blend with when
    // it plays on a higher track.
    for (const char* arm : {"shoulderR", "upperR", "lowerR", "handR", "fingersR"}) {
        wave[arm]["rotate"] = SwingKeys(40, 0.8f, 0);
    }
    for (const char* eye : {"eyeL", "eyeR"}) {
        blink[eye]["scale"] =
            Json::array({{{"time", 0}}, {{"time", 0.1}, {"y", 0.1}}, {{"time", 0.2}}});
    }
    Json blinkSlots = {
        {"eyeL",
         {{"attachment", {{{"time", 0}, {"name", "eyeLb"}}, {{"time", 0.2}, {"name", "eyeL"}}}}}},
        {"mouth",
         {{"color",
           {{{"time", 0}, {"color", "#ffffff"}}, {{"time", 0.2}, {"color", "#ffd0d0"}}}}}}};

    // The blink keys end at 0.2 s, but its duration of 3 stretches the loop, leaving the eyes at
    // rest for the other 2.8 s. The right arm's IK is mixed at one half, so its keyed rotation
    // still counts.
    const Json document = {
        {"bones", bones},
        {"slots", slots},
        {"skins", {{"default", skin}}},
        {"ik",
         {{{"name", "zuoshoukongzhi"}, {"bones", {"upperL", "lowerL"}}, {"target", "reachL"}},
          {{"name", "youshoukongzhi"},
           {"bones", {"upperR", "lowerR"}},
           {"target", "reachR"},
           {"mix", 0.5}}}},
        {"animations",
         {{"walk", {{"bones", walk}}},
          {"idle", {{"bones", idle}}},
          {"wave", {{"bones", wave}}},
          {"blink", {{"duration", 3}, {"bones", blink}, {"slots", blinkSlots}}}}}};
    return document.dump();
}

// A skeleton with three busy tracks: a walk cross-fading into an idle (a fade that never
// finishes), a wave over it at 70 %, and a blink.
struct PosedHuman {
    // Declaration order matters: Pose and State are both initialised from Data, so it has to come
    // first.
    std::shared_ptr<const SkeletonData> Data = ReadSkeletonJson(HumanJson(), "human.json").Data;
    Skeleton Pose{Data};
    AnimationState State{std::make_shared<AnimationStateData>(Data)};

    PosedHuman() {
        State.SetAnimation(0, "walk", true);
        State.Update(0.3f);
        // At 1/120 s a frame, this fade would take about 120 billion frames, so both animations
        // stay in play on track 0 for the whole run.
        State.SetAnimation(0, "idle", true)->MixDuration = 1e9f;
        State.SetAnimation(1, "wave", true)->Alpha = 0.7f;
        State.SetAnimation(2, "blink", true);
        // Poses the skeleton once, which the mesh benchmark relies on, as it never calls Frame
        // itself.
        Frame();
    }

    // The order is fixed: time advances, the tracks write the bones' local values, then world
    // transforms are computed from those. Computing them earlier would leave them a frame behind.
    void Frame() {
        State.Update(1 / 120.0f);
        State.Apply(Pose);
        Pose.UpdateWorldTransform();
    }
};

void BM_SkeletonPose(benchmark::State& state) {
    PosedHuman human;
    if (!human.Data) {
        state.SkipWithError("the benchmark skeleton did not load");
        return;
    }
    state.counters["bones"] = double(human.Pose.Bones().size());
    state.counters["slots"] = double(human.Pose.Slots().size());
    for (auto _ : state) {
        human.Frame();
        benchmark::DoNotOptimize(human.Pose.Bones().back().WorldX());
    }
}
BENCHMARK(BM_SkeletonPose);

void BM_SkeletonMesh(benchmark::State& state) {
    PosedHuman human;
    if (!human.Data) {
        state.SkipWithError("the benchmark skeleton did not load");
        return;
    }
    // Kept outside the loop, so one mesh object is rebuilt each time. The pose does not change
    // between builds, which keeps animation cost out of the figure.
    SkeletonMesh mesh;
    for (auto _ : state) {
        mesh.Build(human.Pose);
        benchmark::DoNotOptimize(mesh.Vertices.data());
    }
    state.counters["vertices"] = double(mesh.Vertices.size());
}
BENCHMARK(BM_SkeletonMesh);

}  // namespace
}  // namespace engine
