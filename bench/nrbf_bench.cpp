// Encoding and decoding a room file of object records (one in twenty a character), against the
// same records through nlohmann-json in the same run as a baseline.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"
#include "tests/engine/nrbf/room_sample.h"

namespace {

using namespace engine::nrbf;

constexpr int kCharacterEvery = 20;  // 5% of the records are characters

// The graph is built once before the loop, so each timed pass covers only encoding it to bytes and
// decoding those bytes again.
void BM_RoomFileRoundTrip(benchmark::State& state) {
    Graph graph = sample::RoomGraph(sample::MakeRecords(int(state.range(0)), kCharacterEvery));
    std::size_t bytes = 0;
    for (auto _ : state) {
        Result<std::vector<std::uint8_t>> stream = Write(graph);
        Result<Graph> back = Read(*stream);
        // Overwritten on each pass, so the counter shows the size of one encoded room, not a
        // running total.
        bytes = stream->size();
        benchmark::DoNotOptimize(back);
    }
    state.counters["bytes"] = double(bytes);
    // Counts records rather than passes: 10 iterations at the registered argument of 1000 report
    // 10000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RoomFileRoundTrip)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Ids are matched to their key names by index, so kLookIds needs an entry for each element of Ids,
// in the same order.
nlohmann::json LookJson(const sample::Look& look) {
    nlohmann::json json = {{"IsAiRen", look.IsAiRen}, {"IsMale", look.IsMale}};
    for (std::size_t i = 0; i < look.Ids.size(); ++i) json[sample::kLookIds[i]] = look.Ids[i];
    // A missing Tou still writes its key, with null. Both branches are wrapped because the
    // conditional needs one common type.
    json["ID_tou"] = look.Tou ? nlohmann::json(*look.Tou) : nlohmann::json(nullptr);
    json["UNIQUE_ID"] = look.UniqueId;
    json["OverrideColor"] = look.OverrideColor;
    json["HexColor"] = look.HexColor;
    json["ChangeSize"] = look.ChangeSize;
    return json;
}

nlohmann::json RoomJson(const std::vector<sample::Record>& records) {
    // Starting from an explicit array makes an empty record list dump as [] instead of null.
    nlohmann::json room = nlohmann::json::array();
    for (const sample::Record& r : records) {
        room.push_back(
            {{"x", r.X},
             {"y", r.Y},
             {"ObjectID", r.ObjectId},
             {"Attaching", r.Attaching},
             {"ParentObjectID", r.ParentObjectId},
             {"ParentBaseID", r.ParentBaseId},
             {"PrefabID", r.PrefabId},
             {"LastModifiedTime", r.LastModifiedTime},
             {"My_CharacterData", r.Character ? LookJson(*r.Character) : nlohmann::json(nullptr)}});
    }
    return room;
}

void BM_RoomJsonRoundTrip(benchmark::State& state) {
    nlohmann::json room = RoomJson(sample::MakeRecords(int(state.range(0)), kCharacterEvery));
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Without an indent argument dump writes compact text, so the byte count includes no
        // layout whitespace.
        std::string text = room.dump();
        nlohmann::json back = nlohmann::json::parse(text);
        bytes = text.size();
        benchmark::DoNotOptimize(back);
    }
    state.counters["bytes"] = double(bytes);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RoomJsonRoundTrip)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
