// Graphs shaped like the game's files come back from a write and a read exactly as they were.
#include <gtest/gtest.h>

#include "engine/nrbf/graph_compare.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"
#include "tests/engine/nrbf/room_sample.h"

namespace engine::nrbf {
namespace {

// Make is a plain function pointer, so the lambdas in the table must not capture anything. Each
// graph is built only when the loop reaches its case.
struct Case {
    const char* Name;
    Graph (*Make)();
};

const std::vector<Case> kCases = {
    {"empty room", [] { return sample::RoomGraph({}); }},
    {"room of props", [] { return sample::RoomGraph(sample::MakeRecords(30, 0)); }},
    {"room with characters", [] { return sample::RoomGraph(sample::MakeRecords(60, 7)); }},
    {"track pages",
     [] {
         // The empty middle page covers a list without records standing between two lists that
         // have some.
         return sample::TrackGraph({sample::MakeRecords(3, 1), {}, sample::MakeRecords(6, 2)});
     }},
    {"created characters", [] { return sample::CreationGraph(20, 3); }},
    {"every record kind", [] { return sample::EverythingGraph(); }},
};

TEST(NrbfRoundTrip, GraphsComeBackNodeForNodeAndWriteTheSameBytes) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.Name);
        Graph graph = c.Make();
        Result<std::vector<std::uint8_t>> bytes = Write(graph);
        ASSERT_TRUE(bytes.Ok()) << bytes.Err().Text();
        Result<Graph> back = Read(*bytes);
        ASSERT_TRUE(back.Ok()) << back.Err().Text();
        EXPECT_EQ(GraphDifference(graph, *back), std::nullopt);
        // Writing the graph that was read and comparing bytes is a second check beside the node
        // comparison: anything the writer depends on that the reader dropped or reordered would
        // change the output.
        Result<std::vector<std::uint8_t>> again = Write(*back);
        ASSERT_TRUE(again.Ok()) << again.Err().Text();
        EXPECT_EQ(*again, *bytes);
    }
}

TEST(NrbfRoundTrip, RoomRecordsMapBackWithTheMemberHelpers) {
    // With 0 no record carries a character, so that member comes back as null throughout; the
    // other values mix in records that refer to a character.
    for (int characterEvery : {0, 1, 5}) {
        SCOPED_TRACE(characterEvery);
        std::vector<sample::Record> records = sample::MakeRecords(25, characterEvery);
        Result<std::vector<std::uint8_t>> bytes = Write(sample::RoomGraph(records));
        ASSERT_TRUE(bytes.Ok());
        Result<Graph> graph = Read(*bytes);
        ASSERT_TRUE(graph.Ok());
        // The root must be the room's list itself, since ReadRoom starts from the value it is
        // handed and follows the list from there.
        Result<std::vector<sample::Record>> back =
            sample::ReadRoom(*graph, Value::Ref(*graph->Root()));
        ASSERT_TRUE(back.Ok()) << back.Err().Text();
        EXPECT_EQ(*back, records);
    }
}

TEST(NrbfRoundTrip, AShorterStreamOverAnOldLongerFileReadsAsTheShorterList) {
    // Saving does not shorten the file: the old tail stays after the end record.
    std::vector<std::uint8_t> longer = *Write(sample::RoomGraph(sample::MakeRecords(9, 2)));
    std::vector<std::uint8_t> file = *Write(sample::RoomGraph(sample::MakeRecords(2, 2)));
    // The splice below starts at longer.begin() + file.size(), which is within range only while
    // the new stream is the shorter one.
    ASSERT_LT(file.size(), longer.size());
    // Only the bytes beyond the new stream's length are taken from the old one. The result is as
    // long as the old file, with its start overwritten, just as saving in place leaves it.
    file.insert(file.end(), longer.begin() + std::ptrdiff_t(file.size()), longer.end());
    Result<Graph> graph = Read(file);
    ASSERT_TRUE(graph.Ok()) << graph.Err().Text();
    Result<std::vector<sample::Record>> records =
        sample::ReadRoom(*graph, Value::Ref(*graph->Root()));
    ASSERT_TRUE(records.Ok());
    // The reader has to stop at the first end record. Reading on into the tail would fail or bring
    // back parts of the nine old records.
    EXPECT_EQ(*records, sample::MakeRecords(2, 2));
}

}  // namespace
}  // namespace engine::nrbf
