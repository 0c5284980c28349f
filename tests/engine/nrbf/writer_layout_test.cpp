// The writer lays streams out byte for byte as the standard writer does.
#include <gtest/gtest.h>

#include "engine/nrbf/reader.h"
#include "engine/nrbf/type_names.h"
#include "engine/nrbf/writer.h"
#include "tests/engine/nrbf/room_sample.h"
#include "tests/engine/nrbf/stream_bytes.h"

namespace engine::nrbf {
namespace {

using sample::kLibrary;
using sample::kLookClass;
using sample::kRecordClass;
using test::StreamBytes;

// A failed write marks the test as failed but does not stop it. The empty vector returned then
// lets the caller go on to its own comparison, so callers that cut the result down check its size
// first.
std::vector<std::uint8_t> Encode(const Graph& graph) {
    Result<std::vector<std::uint8_t>> bytes = Write(graph);
    EXPECT_TRUE(bytes.Ok()) << (bytes.Ok() ? "" : bytes.Err().Text());
    return bytes.Ok() ? *bytes : std::vector<std::uint8_t>{};
}

// Everything of a room file up to the first element of `_items`.
StreamBytes RoomPrologue(std::int32_t size, std::int32_t capacity) {
    // Fixes the ids that the tests build on: 1 is the list, 2 the library and 3 the array behind
    // `_items`, which leaves 4 for the first record. `capacity` is the length of the array and
    // `size` the number of records in use.
    StreamBytes s;
    s.Header(1).Library(2, kLibrary);
    s.Record(RecordType::SystemClassWithMembersAndTypes).I32(1);
    s.Str(std::string("System.Collections.Generic.List`1[[") + kRecordClass + ", " + kLibrary +
          "]]");
    s.I32(3).Str("_items").Str("_size").Str("_version");
    s.Type(BinaryType::Class).Type(BinaryType::Primitive).Type(BinaryType::Primitive);
    s.Str(std::string(kRecordClass) + "[]")
        .I32(2)
        .Prim(PrimitiveType::Int32)
        .Prim(PrimitiveType::Int32);
    // The values of the three members in order: a reference to array 3, then `size` for both
    // `_size` and `_version`. The array itself follows as a record of its own.
    s.Ref(3).I32(size).I32(size);
    s.Record(RecordType::BinaryArray).I32(3).U8(0).I32(1).I32(capacity);
    s.Type(BinaryType::Class).Str(kRecordClass).I32(2);
    return s;
}

// The full description of the record class, which a stream holds once, at the first record. Later
// records name the id given here instead of repeating it.
void RecordMetadata(StreamBytes& s, std::int32_t id) {
    s.Record(RecordType::ClassWithMembersAndTypes).I32(id).Str(kRecordClass).I32(9);
    for (const char* name : {"x", "y", "ObjectID", "Attaching", "ParentObjectID", "ParentBaseID",
                             "PrefabID", "LastModifiedTime", "My_CharacterData"}) {
        s.Str(name);
    }
    // One kind byte for each of the nine members, then the details of each type in the same order.
    // The last member is the class-typed one, so its detail is a class name and a library id
    // rather than a single byte.
    s.Bytes({0, 0, 0, 0, 0, 0, 0, 0, 4});
    s.Bytes({11, 11, 8, 1, 8, 8, 8, 11}).Str(kLookClass).I32(2);
    // This is the library of the record class itself; the 2 before it belongs to the look class.
    s.I32(2);
}

// Writes eight of the nine members in the order of RecordMetadata. The ninth, `My_CharacterData`,
// is left to the caller, who must add a null or a reference straight after, or the bytes that
// follow shift.
void RecordValues(StreamBytes& s, const sample::Record& r) {
    s.F32(r.X)
        .F32(r.Y)
        .I32(r.ObjectId)
        .U8(r.Attaching)
        .I32(r.ParentObjectId)
        .I32(r.ParentBaseId)
        .I32(r.PrefabId);
    s.F32(r.LastModifiedTime);
}

TEST(NrbfWriterLayout, FiveRecordsWithCapacityEightAsTheStandardWriterLaysThemOut) {
    std::vector<sample::Record> records = sample::MakeRecords(5, 0);
    // Records made with 0 have no character, so giving one to the second record by hand puts a
    // single look in the stream, with nulls before and after it.
    records[1].PrefabId = sample::kCharacterPrefab;
    records[1].Character = sample::MakeLook(1);
    const sample::Look& look = *records[1].Character;

    StreamBytes want = RoomPrologue(5, 8);
    // The array holds references, not the records: ids 4 to 8 are handed out here, before any of
    // those objects is written. The 8 - 5 = 3 spare slots then collapse into one null run.
    for (int id = 4; id <= 8; ++id) want.Ref(id);
    want.Record(RecordType::ObjectNullMultiple256).U8(3);
    RecordMetadata(want, 4);
    RecordValues(want, records[0]);
    want.Null();
    for (int i = 1; i < 5; ++i) {
        // A short record: its own id (5 to 8), then 4, the id of the record whose class
        // description it shares.
        want.Record(RecordType::ClassWithId).I32(4 + i).I32(4);
        RecordValues(want, records[std::size_t(i)]);
        if (i == 1) {
            want.Ref(9);  // the look follows every record
        } else {
            want.Null();
        }
    }
    // The look was given id 9 when the second record referred to it, but its body waits until the
    // records queued before it are out. Its 22 members are the two flags, 15 ids and the five
    // named last.
    want.Record(RecordType::ClassWithMembersAndTypes).I32(9).Str(kLookClass).I32(22);
    want.Str("IsAiRen").Str("IsMale");
    for (const char* id : sample::kLookIds) want.Str(id);
    want.Str("ID_tou").Str("UNIQUE_ID").Str("OverrideColor").Str("HexColor").Str("ChangeSize");
    // The kind bytes follow member order: two flags, the ids, the string `ID_tou`, then four more
    // primitives.
    want.U8(0).U8(0);
    for (std::size_t i = 0; i < sample::kLookIds.size(); ++i) want.U8(0);
    want.Type(BinaryType::String).U8(0).U8(0).U8(0).U8(0);
    // Details follow only for kinds that need one. A string needs none, so `ID_tou` has no entry
    // here and the list goes straight from the ids to UNIQUE_ID.
    want.Prim(PrimitiveType::Boolean).Prim(PrimitiveType::Boolean);
    for (std::size_t i = 0; i < sample::kLookIds.size(); ++i) want.Prim(PrimitiveType::Int32);
    want.Prim(PrimitiveType::Int32)
        .Prim(PrimitiveType::Boolean)
        .Prim(PrimitiveType::Int32)
        .Prim(PrimitiveType::Boolean);
    want.I32(2);
    want.U8(look.IsAiRen).U8(look.IsMale);
    for (std::int32_t id : look.Ids) want.I32(id);
    // A string met for the first time is written in place with the next free id, here 10, and the
    // remaining members carry on after it.
    want.String(10, *look.Tou)
        .I32(look.UniqueId)
        .U8(look.OverrideColor)
        .I32(look.HexColor)
        .U8(look.ChangeSize);
    want.End();

    EXPECT_EQ(test::ByteDifference(Encode(sample::RoomGraph(records, {.Capacity = 8})), want.Get()),
              "");
}

TEST(NrbfWriterLayout, NullRunsUseTheShortestRecord) {
    struct Case {
        std::int32_t Nulls;
        std::vector<std::uint8_t> Run;
    };
    // One null is a bare record byte, 2 to 255 use a count of one byte, and from 256 the count
    // takes four bytes, lowest first: 300 is 0x12C, so 2C 01 00 00. The cases sit on both sides of
    // the 255 and 256 border.
    const std::vector<Case> cases = {
        {1, {0x0A}},
        {2, {0x0D, 2}},
        {255, {0x0D, 255}},
        {256, {0x0E, 0x00, 0x01, 0x00, 0x00}},
        {300, {0x0E, 0x2C, 0x01, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Nulls);
        // One record in an array of 1 + Nulls slots leaves exactly that many nulls in a row at the
        // end.
        Graph graph = sample::RoomGraph(sample::MakeRecords(1, 0), {.Capacity = 1 + c.Nulls});
        StreamBytes want = RoomPrologue(1, 1 + c.Nulls);
        want.Ref(4);
        for (std::uint8_t b : c.Run) want.U8(b);
        // The type byte of the first record comes right after the run. Expecting it here proves
        // the run ended, as a second null record would differ at this byte.
        want.Record(RecordType::ClassWithMembersAndTypes);
        std::vector<std::uint8_t> got = Encode(graph);
        // Only the start of the stream is compared. Without this check, resize would pad a stream
        // that is too short with zeros instead of cutting a longer one.
        ASSERT_GE(got.size(), want.Size());
        got.resize(want.Size());
        EXPECT_EQ(test::ByteDifference(got, want.Get()), "");

        // The graph is encoded anew because `got` was cut down above. Reading the full stream
        // shows that a run counts for as many slots as it stands for.
        Result<Graph> back = Read(Encode(graph));
        ASSERT_TRUE(back.Ok()) << back.Err().Text();
        // Member 0 is `_items`. ArrayItems gives the whole array, so the size checked is the
        // capacity and the nulls behind the record are in view.
        Result<std::span<const Value>> items =
            ArrayItems(*back, back->InstanceAt(*back->Root()).Members[0]);
        ASSERT_TRUE(items.Ok());
        EXPECT_EQ(items->size(), std::size_t(1 + c.Nulls));
        EXPECT_TRUE(std::all_of(items->begin() + 1, items->end(),
                                [](const Value& v) { return v.IsNull(); }));
    }
}

TEST(NrbfWriterLayout, AnObjectReachedTwiceIsWrittenOnceAndReferred) {
    Graph graph;
    std::vector<sample::Record> records = sample::MakeRecords(2, 0);
    sample::RoomClasses classes(graph);
    Value first = sample::AddRecord(graph, classes, records[0]);
    Value second = sample::AddRecord(graph, classes, records[1]);
    // The first record sits in slots 0 and 2. A capacity equal to the count leaves no spare slots,
    // so no null run follows the references.
    graph.SetRoot(AddList(graph, sample::RecordType(), {first, second, first}, {.Capacity = 3}));

    StreamBytes want = RoomPrologue(3, 3);
    // Slot 2 repeats id 4 instead of getting an id of its own, and only two record bodies follow
    // although the list has three entries.
    want.Ref(4).Ref(5).Ref(4);
    RecordMetadata(want, 4);
    RecordValues(want, records[0]);
    want.Null();
    want.Record(RecordType::ClassWithId).I32(5).I32(4);
    RecordValues(want, records[1]);
    want.Null().End();
    EXPECT_EQ(test::ByteDifference(Encode(graph), want.Get()), "");

    // The hand-written bytes are read, not the writer's output, so this half tests the reader on
    // its own.
    Result<Graph> back = Read(want.Get());
    ASSERT_TRUE(back.Ok()) << back.Err().Text();
    Result<std::span<const Value>> items = ListItems(*back, Value::Ref(*back->Root()));
    ASSERT_TRUE(items.Ok());
    // Slots 0 and 2 must come back as the same reference, not as two copies with equal content.
    EXPECT_EQ((*items)[0], (*items)[2]);
    EXPECT_FALSE((*items)[0] == (*items)[1]);
}

TEST(NrbfWriterLayout, AStringNodeIsWrittenOnceAndEqualTextsOfOtherNodesAgain) {
    Graph graph;
    NodeRef shared = graph.AddString("tou");
    ClassId cls = graph.AddClass(ClassLayout::Typed(
        "Names", kLibrary,
        {{"a", TypeInfo::String()}, {"b", TypeInfo::String()}, {"c", TypeInfo::String()}}));
    // `a` and `b` share one string node, while `c` holds another node with the same text. Sharing
    // goes by node and never by comparing texts.
    graph.SetRoot(graph.AddInstance(
        cls, {Value::Ref(shared), Value::Ref(shared), Value::Ref(graph.AddString("tou"))}));

    StreamBytes want;
    want.Header(1).Library(2, kLibrary);
    want.Record(RecordType::ClassWithMembersAndTypes)
        .I32(1)
        .Str("Names")
        .I32(3)
        .Str("a")
        .Str("b")
        .Str("c");
    want.Type(BinaryType::String).Type(BinaryType::String).Type(BinaryType::String).I32(2);
    // The instance and the library have taken 1 and 2. Member `a` writes the text under id 3, `b`
    // refers back to 3, and `c` writes the text again under id 4.
    want.String(3, "tou").Ref(3).String(4, "tou").End();
    EXPECT_EQ(test::ByteDifference(Encode(graph), want.Get()), "");
}

TEST(NrbfWriterLayout, TheLibraryRecordComesJustBeforeTheFirstRecordNamingIt) {
    // The track: a list of pages, each a list of records. Neither the outer list nor its array
    // names the game's library; the first page does.
    Graph graph = sample::TrackGraph({sample::MakeRecords(1, 0)});
    std::string pageClass = ListClassName(sample::RecordType());
    StreamBytes want;
    want.Header(1);
    want.Record(RecordType::SystemClassWithMembersAndTypes).I32(1);
    // The page's library appears here inside the class name as plain text. That does not count as
    // naming it, so no library record is due yet.
    want.Str("System.Collections.Generic.List`1[[" + pageClass + ", " +
             std::string(kSystemLibrary) + "]]");
    want.I32(3).Str("_items").Str("_size").Str("_version");
    want.Type(BinaryType::SystemClass).Type(BinaryType::Primitive).Type(BinaryType::Primitive);
    want.Str(pageClass + "[]").Prim(PrimitiveType::Int32).Prim(PrimitiveType::Int32);
    // `_items` refers to array 2, and `_size` and `_version` are both 1 for the single page.
    want.Ref(2).I32(1).I32(1);
    want.Record(RecordType::BinaryArray)
        .I32(2)
        .U8(0)
        .I32(1)
        .I32(4)
        .Type(BinaryType::SystemClass)
        .Str(pageClass);
    // The page gets id 3 as soon as the array refers to it, and three nulls fill the array of
    // four.
    want.Ref(3).Record(RecordType::ObjectNullMultiple256).U8(3);
    // The library takes 4, the next free id, although its record comes before that of object 3.
    // Ids follow the order in which things are first needed, not the order of the records.
    want.Library(4, kLibrary);
    want.Record(RecordType::SystemClassWithMembersAndTypes).I32(3).Str(pageClass);

    std::vector<std::uint8_t> got = Encode(graph);
    // The expected bytes stop after the page's class name, so the output must reach at least that
    // far before it is cut to the same length.
    ASSERT_GE(got.size(), want.Size());
    got.resize(want.Size());
    EXPECT_EQ(test::ByteDifference(got, want.Get()), "");
}

// Each graph has one thing wrong that a stream could not carry. The write must fail with a message
// that names the place, instead of giving bytes that read back as something else.
TEST(NrbfWriterLayout, RefusesGraphsItCouldNotWriteFaithfully) {
    struct Case {
        const char* Name;
        Graph (*Make)();
        const char* Message;
    };
    const std::vector<Case> cases = {
        {"no root", [] { return Graph(); }, "has no root"},
        {"float in an int member",
         [] {
             Graph g = sample::RoomGraph(sample::MakeRecords(1, 0));
             NodeRef record = ListItems(g, Value::Ref(*g.Root())).Value()[0].AsRef();
             // Member 2 is ObjectID, declared Int32. Assigning through InstanceAt changes the
             // value without any check, so the mismatch first shows when the graph is written.
             g.InstanceAt(record).Members[2] = Value::Single(1);
             return g;
         },
         "member 'ObjectID' of MavuObject+ObjectSaveData is declared Int32 but holds a Single"},
        {"instance in a string member",
         [] {
             // Made with 1, the record has a look, which the AsRef on member 8 needs.
             Graph g = sample::RoomGraph(sample::MakeRecords(1, 1));
             NodeRef record = ListItems(g, Value::Ref(*g.Root())).Value()[0].AsRef();
             NodeRef look = g.InstanceAt(record).Members[8].AsRef();
             // `ID_tou` is member 17 of the look, after two flags and 15 ids. The value is a valid
             // reference, but to an instance where the class declares a string.
             g.InstanceAt(look).Members[17] = Value::Ref(record);
             return g;
         },
         "member 'ID_tou' of CharacterData may hold only a string but holds an instance of "
         "MavuObject+ObjectSaveData"},
        {"primitive in a class member",
         [] {
             Graph g = sample::RoomGraph(sample::MakeRecords(1, 0));
             NodeRef record = ListItems(g, Value::Ref(*g.Root())).Value()[0].AsRef();
             g.InstanceAt(record).Members[8] = Value::Int32(3);
             return g;
         },
         "member 'My_CharacterData' of MavuObject+ObjectSaveData may hold only a class instance or "
         "an array but "
         "holds an Int32"},
        {"array shorter than its dimensions",
         [] {
             Graph g = sample::RoomGraph(sample::MakeRecords(1, 0));
             // Removing an element directly leaves the array's stated length as it was, so the two
             // no longer agree.
             g.ArrayAt(g.InstanceAt(*g.Root()).Members[0].AsRef()).Elements.pop_back();
             return g;
         },
         "dimensions do not match its element count"},
        {"string not UTF-8",
         [] {
             Graph g;
             // The byte FF cannot occur anywhere in well-formed UTF-8.
             g.SetRoot(g.AddString("\xff"));
             return g;
         },
         "the root string is not well-formed UTF-8"},
        {"Char that is a surrogate",
         [] {
             Graph g;
             // D800 is the first of the surrogates, D800 to DFFF, which stand for a character only
             // in pairs.
             g.SetRoot(g.AddSingleArray(TypeInfo::Of(PrimitiveType::Char), {Value::Char(0xD800)}));
             return g;
         },
         "element 0 of an array of Char holds a Char that is not a Unicode character"},
        {"decimal that is not a number",
         [] {
             Graph g;
             g.SetRoot(
                 g.AddSingleArray(TypeInfo::Of(PrimitiveType::Decimal), {g.AddDecimal("1e5")}));
             return g;
         },
         "holds a Decimal whose text is not a decimal number"},
        {"class type without a library",
         [] {
             Graph g;
             // The array has no elements, so the refusal comes from its declared element type
             // alone.
             g.SetRoot(g.AddSingleArray(TypeInfo::Class("Lost", ""), {}));
             return g;
         },
         "an array of Class Lost () names a class with no library"},
        {"reference to a node of no graph",
         [] {
             Graph g;
             // The reference is made by hand with an index far beyond the single node of this
             // graph.
             g.SetRoot(g.AddSingleArray(TypeInfo::Object(), {Value::Ref(NodeRef{99})}));
             return g;
         },
         "element 0 of an array of Object refers to node 99, which the graph does not have"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Result<std::vector<std::uint8_t>> bytes = Write(c.Make());
        ASSERT_FALSE(bytes.Ok());
        // The expected text needs to be just a part of the message, so the wording around it may
        // change. A mismatch prints the whole message.
        EXPECT_NE(bytes.Err().Message.find(c.Message), std::string::npos) << bytes.Err().Message;
        // An offset is a place in a stream that is being read; an error found in a graph has none.
        EXPECT_FALSE(bytes.Err().Offset.has_value());
    }
}

}  // namespace
}  // namespace engine::nrbf
