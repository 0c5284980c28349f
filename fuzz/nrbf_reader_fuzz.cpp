// Feeds arbitrary bytes to the save-file reader. A stream it refuses must come with a message;
// a graph it accepts must write again, read back as the same graph, and dump to JSON, and the
// save layer's helpers must answer for its root without trouble.
#include <cstdio>
#include <cstdlib>

#include "engine/nrbf/collections.h"
#include "engine/nrbf/graph_compare.h"
#include "engine/nrbf/instance_reader.h"
#include "engine/nrbf/json_dump.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"

namespace {

[[noreturn]] void Broken(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine::nrbf;
    Result<Graph> graph = Read({data, size});
    if (!graph) {
        if (graph.Err().Message.empty() || !graph.Err().Offset || *graph.Err().Offset > size) {
            Broken("refused without a proper message", graph.Err().Text());
        }
        return 0;
    }
    Result<std::vector<std::uint8_t>> bytes = Write(*graph);
    if (!bytes) Broken("a graph read could not be written", bytes.Err().Text());
    Result<Graph> again = Read(*bytes);
    if (!again) Broken("a written stream could not be read", again.Err().Text());
    if (auto difference = GraphDifference(*graph, *again))
        Broken("the graph changed on a round trip", *difference);

    std::string json = ToJson(*graph).dump();
    Value root = Value::Ref(*graph->Root());
    if (Result<std::span<const Value>> items = ListItems(*graph, root)) {
        for (const Value& item : *items) {
            InstanceReader record(*graph, item, "record");
            record.Single("x");
            record.InstanceOrNull("My_CharacterData");
        }
    }
    (void)ArrayItems(*graph, root);
    return json.empty() ? 1 : 0;
}
