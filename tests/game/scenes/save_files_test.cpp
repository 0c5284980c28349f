// The save files' record mapping: the stream layout of each file, round trips, and what damaged
// or foreign graphs read as.
#include "game/scenes/save_files.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/nrbf/collections.h"
#include "engine/nrbf/graph_compare.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/room_sample.h"
#include "engine/nrbf/type_names.h"
#include "engine/nrbf/writer.h"
#include "save_test_support.h"

namespace game {
namespace {

namespace nrbf = engine::nrbf;
namespace sample = engine::nrbf::sample;
using testing::Text;

std::shared_ptr<CharacterData> FromSample(const sample::Look& look) {
    auto c = std::make_shared<CharacterData>();
    // The pointers follow the order of look.Ids, and the copy loop runs to that array's size. An
    // id added to the sample needs its pointer at the same place here, or values land in the wrong
    // fields or past the end.
    int32_t* ids[] = {&c->ClothIndex,   &c->SkinIndex,  &c->ID_mianju,       &c->ID_maozi,
                      &c->ID_glasses,   &c->ID_kouzhao, &c->ID_yanjing,      &c->ID_bizi,
                      &c->ID_zui,       &c->ID_toufa,   &c->ID_toufahoumian, &c->ID_hairColor,
                      &c->ID_skinColor, &c->ID_skin,    &c->ID_meimao};
    c->IsAiRen = look.IsAiRen;
    c->IsMale = look.IsMale;
    for (size_t i = 0; i < look.Ids.size(); ++i) *ids[i] = look.Ids[i];
    // ID_tou is a string that may be absent, so it is copied apart from the integer ids.
    c->ID_tou = look.Tou;
    c->UNIQUE_ID = look.UniqueId;
    c->OverrideColor = look.OverrideColor;
    c->HexColor = look.HexColor;
    c->ChangeSize = look.ChangeSize;
    return c;
}

RecordList FromSample(const std::vector<sample::Record>& records) {
    RecordList out;
    for (const sample::Record& r : records) {
        // The values are matched to the fields by position. Swapping two fields of the same type
        // in ObjectSaveData would still compile and silently mix up their values here. A sample
        // without a character gives a null look.
        auto record = std::make_shared<ObjectSaveData>(ObjectSaveData{
            r.X, r.Y, r.ObjectId, r.Attaching, r.ParentObjectId, r.ParentBaseId, r.PrefabId,
            r.LastModifiedTime, r.Character ? FromSample(*r.Character) : nullptr});
        out.push_back(record);
    }
    return out;
}

// A graph that cannot be written marks the test as failed but lets it go on with no bytes, so the
// message names the write error.
std::vector<uint8_t> Bytes(const nrbf::Graph& graph) {
    auto bytes = nrbf::Write(graph);
    EXPECT_TRUE(bytes) << bytes.Err().Text();
    return bytes ? *bytes : std::vector<uint8_t>{};
}

// As with Bytes, a failed read is recorded and an empty graph returned.
nrbf::Graph Decode(const std::vector<uint8_t>& bytes) {
    auto graph = nrbf::Read(bytes);
    EXPECT_TRUE(graph) << graph.Err().Text();
    return graph ? std::move(*graph) : nrbf::Graph();
}

// Each file is laid out byte for byte as the codec's model of the game's files.
TEST(SaveFiles, StreamsAreLaidOutAsTheGameFilesAre) {
    // Both graphs pass through the same writer, so differing bytes point to the mapping of records
    // to nodes and not to the codec.
    const auto records = sample::MakeRecords(13, 4);
    EXPECT_EQ(Bytes(RecordListGraph(FromSample(records))), Bytes(sample::RoomGraph(records)));
    // An empty list has its own layout to match, with no records to hide a difference in the list
    // itself.
    EXPECT_EQ(Bytes(RecordListGraph({})), Bytes(sample::RoomGraph({})));

    // The pages differ in length and the last is empty, so the outer list, the inner lists and an
    // empty inner list are all compared.
    const std::vector<std::vector<sample::Record>> pages = {
        sample::MakeRecords(6, 1), sample::MakeRecords(2, 1), {}};
    TrackPages ours;
    for (const auto& page : pages) ours.push_back(FromSample(page));
    EXPECT_EQ(Bytes(TrackGraph(ours)), Bytes(sample::TrackGraph(pages)));

    // Every third slot from 0 to 18 is filled, seven in all, and the rest stay null. This is the
    // pattern that CreationGraph(20, 3) makes.
    CreationSlots slots(20);
    for (int i = 0; i < 20; i += 3) slots[size_t(i)] = FromSample(sample::MakeLook(i));
    EXPECT_EQ(Bytes(CreationGraph(slots)), Bytes(sample::CreationGraph(20, 3)));
}

// A .NET list grows its array from 4 to 8 when the fifth item is added. Five records must
// therefore give eight _items, with indexes 5 to 7 null, and a _size of 5.
TEST(SaveFiles, ListItemsAreAsLongAsTheCapacityWithNullsAfterTheEntries) {
    RecordList five;
    for (int i = 0; i < 5; ++i) five.push_back(testing::SaveFolders::MakeRecord(i + 1, 3));
    const nrbf::Graph graph = Decode(Bytes(RecordListGraph(five)));
    nrbf::InstanceReader list(graph, nrbf::Value::Ref(*graph.Root()), "list");
    EXPECT_EQ(list.Int32("_size"), 5);
    // The version counts changes to the list, here one for each of the five added records.
    EXPECT_EQ(list.Int32("_version"), 5);
    const auto items = nrbf::ArrayItems(graph, list.Member("_items"));
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 8u);
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ((*items)[i].IsNull(), i >= 5) << i;
    // The list's class name includes the name and library of its element type, so the expected
    // name is composed from both.
    EXPECT_EQ(graph.Layout(graph.InstanceAt(*graph.Root()).Class).Name,
              nrbf::ListClassName(nrbf::TypeInfo::Class("MavuObject+ObjectSaveData",
                                                        std::string(save_format::Library))));
}

// Records `a` and `b` share one look, and `a` stands on both pages. Reading must bring back that
// sharing, not equal copies, so identity is checked beside the field values.
TEST(SaveFiles, RoundTripKeepsEveryFieldAndSharedObjects) {
    auto look = FromSample(sample::MakeLook(5));
    // The reset covers the case of a missing string; `other` keeps its own.
    look->ID_tou.reset();
    auto other = FromSample(sample::MakeLook(2));
    auto a = std::make_shared<ObjectSaveData>(
        ObjectSaveData{-1.25f, 3.5f, 41, true, 40, 7, SaveManager::CharacterID, 500.5f, look});
    auto b = std::make_shared<ObjectSaveData>(
        ObjectSaveData{0.1f, -0.2f, 42, false, 9, 3, SaveManager::CharacterID, 1.0f, look});
    auto c = std::make_shared<ObjectSaveData>(
        ObjectSaveData{7, 8, 43, false, 0, 0, SaveManager::CharacterID, 0, other});
    auto prop = testing::SaveFolders::MakeRecord(44, 12, 2.5f, 1);
    const TrackPages pages = {{a, b, prop}, {c, a}};

    // Bytes after the end record are not part of the stream.
    std::vector<uint8_t> bytes = Bytes(TrackGraph(pages));
    bytes.insert(bytes.end(), {0x0b, 0x00, 0xff, 0x42});
    LoadResult<TrackPages> read = TrackPagesFrom(Decode(bytes));
    // A read has three outcomes: an error, success without a value when the graph is of another
    // kind, and success with a value. Both levels are checked before the pages are used.
    ASSERT_TRUE(read) << read.Err().Text();
    ASSERT_TRUE(*read);
    const TrackPages& back = **read;
    ASSERT_EQ(back.size(), 2u);
    // Text compares the contents field by field; the pointer checks below cover which objects are
    // shared.
    for (size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(Text(back[i]), Text(pages[i]));
    EXPECT_EQ(back[0][0], back[1][1]);  // one record on two pages stays one
    EXPECT_EQ(back[0][0]->My_CharacterData, back[0][1]->My_CharacterData);
    EXPECT_NE(back[0][0]->My_CharacterData, back[1][0]->My_CharacterData);

    // Nulls before and between the looks show that a look keeps its slot number and is not moved
    // up.
    const CreationSlots slots = {nullptr, look, nullptr, nullptr, other};
    LoadResult<CreationSlots> creation = CreationSlotsFrom(Decode(Bytes(CreationGraph(slots))));
    ASSERT_TRUE(creation && *creation);
    ASSERT_EQ((*creation)->size(), 5u);
    EXPECT_FALSE((**creation)[0]);
    EXPECT_EQ(Text(*(**creation)[1]), Text(*look));
    EXPECT_EQ(Text(*(**creation)[4]), Text(*other));

    // Written again, the same graph comes out.
    EXPECT_EQ(nrbf::GraphDifference(Decode(Bytes(TrackGraph(back))), Decode(bytes)), std::nullopt);
}

// Hand-built graphs: what each reader makes of them.
struct GraphCase {
    const char* Name;
    // The graph is built when its test runs, not when the table is initialised.
    std::function<nrbf::Graph()> Build;
    SaveFileKind Kind;         // what KindOf says
    const char* RoomRead;      // RecordListFrom: "ok", "none" or a fragment of the error
    const char* TrackRead;     // TrackPagesFrom
    const char* CreationRead;  // CreationSlotsFrom
};

// A room list of `count` sample records, then `change` applied to the graph.
nrbf::Graph Room(int count, std::function<void(nrbf::Graph&)> change = {}) {
    // The default `change` is an empty function, which tests false and leaves the sample graph as
    // it is.
    nrbf::Graph graph = sample::RoomGraph(sample::MakeRecords(count, 2));
    if (change) change(graph);
    return graph;
}

// The first node that is an instance of a class called `name`.
nrbf::Instance& FirstOf(nrbf::Graph& graph, std::string_view name) {
    for (uint32_t i = 0; i < graph.NodeCount(); ++i) {
        if (graph.IsInstance({i}) && graph.Layout(graph.InstanceAt({i}).Class).Name == name)
            return graph.InstanceAt({i});
    }
    // A case that names a class its graph does not have ends with this exception, since there is
    // no instance to return a reference to.
    throw std::logic_error("no instance of " + std::string(name));
}

// An instance of a class of the game's library that is none of its records.
nrbf::Value Stranger(nrbf::Graph& graph) {
    // The new instance belongs to nothing until the caller stores the returned reference in some
    // array or member.
    nrbf::ClassId cls = graph.AddClass(nrbf::ClassLayout::Typed(
        "Cup", sample::kLibrary, {{"a", nrbf::TypeInfo::Of(nrbf::PrimitiveType::Int32)}}));
    return nrbf::Value::Ref(graph.AddInstance(cls, {nrbf::Value::Int32(1)}));
}

// Changes the layout of class `name` by making a new one with `edit` applied.
void EditLayout(nrbf::Graph& graph, std::string_view name,
                const std::function<void(nrbf::ClassLayout&, std::vector<nrbf::Value>&)>& edit) {
    // Every instance of the class is edited, not just the first, so a change to records applies to
    // the whole list.
    for (uint32_t i = 0; i < graph.NodeCount(); ++i) {
        if (!graph.IsInstance({i})) continue;
        nrbf::Instance& instance = graph.InstanceAt({i});
        // The layout is copied because the edited one is registered as a new class. The name is
        // compared before the edit, which lets an edit rename the class.
        nrbf::ClassLayout layout = graph.Layout(instance.Class);
        if (layout.Name != name) continue;
        // Names, types and values are parallel lists, so an edit that adds or removes a member has
        // to do so in all that it concerns, at the same index.
        edit(layout, instance.Members);
        instance.Class = graph.AddClass(layout);
    }
}

// An empty list has no entry that could contradict either kind, so it reads as a room and as a
// track, while KindOf settles on RecordList. A creation file has an array as its root and is never
// taken for a list.
const GraphCase kGraphCases[] = {
    {"RoomList", [] { return Room(3); }, SaveFileKind::RecordList, "ok", "none", "none"},
    {"EmptyList", [] { return Room(0); }, SaveFileKind::RecordList, "ok", "ok", "none"},
    {"OtherClassAndLibraryNames",
     [] {
         // Only the names of the record class change here. It still reads, so a record is known by
         // its members and not by its class or library.
         return Room(2, [](nrbf::Graph& g) {
             EditLayout(g, "MavuObject+ObjectSaveData", [](auto& layout, auto&) {
                 layout.Name = "Saved";
                 layout.Library = "Elsewhere, Version=2.0";
             });
         });
     },
     SaveFileKind::RecordList, "ok", "none", "none"},
    {"FloatStoredAsInt",
     [] {
         // The declared type and the value change together, to keep the graph consistent. The list
         // is still recognised as a room, so the wrong member is reported as an error instead of
         // the file being passed over.
         return Room(3, [](nrbf::Graph& g) {
             EditLayout(g, "MavuObject+ObjectSaveData", [](auto& layout, auto& members) {
                 layout.MemberTypes[0] = nrbf::TypeInfo::Of(nrbf::PrimitiveType::Int32);
                 members[0] = nrbf::Value::Int32(4);
             });
         });
     },
     SaveFileKind::RecordList, "object record 0 (MavuObject+ObjectSaveData) member 'x' is an Int32",
     "none", "none"},
    {"MemberMissing",
     [] {
         // Index 7 is LastModifiedTime, removed from all three parallel lists so that the
         // remaining members keep their own types and values.
         return Room(2, [](nrbf::Graph& g) {
             EditLayout(g, "MavuObject+ObjectSaveData", [](auto& layout, auto& members) {
                 layout.MemberNames.erase(layout.MemberNames.begin() + 7);
                 layout.MemberTypes.erase(layout.MemberTypes.begin() + 7);
                 members.erase(members.begin() + 7);
             });
         });
     },
     SaveFileKind::RecordList, "has no member 'LastModifiedTime'", "none", "none"},
    {"HeadNameNotAString",
     [] {
         // Member 17 is ID_tou. Its type becomes Object, which may hold a number, so the graph can
         // be written and the mistake is left for the record reader to find.
         return Room(2, [](nrbf::Graph& g) {
             EditLayout(g, "CharacterData", [](auto& layout, auto& members) {
                 layout.MemberTypes[17] = nrbf::TypeInfo::Object();
                 members[17] = nrbf::Value::Int32(3);
             });
         });
     },
     SaveFileKind::RecordList,
     "object record 0's My_CharacterData (CharacterData) member 'ID_tou' is an Int32, expected a "
     "string",
     "none", "none"},
    {"StrangerAmongRecords",
     [] {
         // Members[0] of the list is its _items array. With a stranger at index 1 KindOf no longer
         // calls it a room, yet RecordListFrom reports the entry that stopped it.
         return Room(3, [](nrbf::Graph& g) {
             const nrbf::Value cup = Stranger(g);
             g.ArrayAt(g.InstanceAt(*g.Root()).Members[0].AsRef()).Elements[1] = cup;
         });
     },
     SaveFileKind::Other, "object record 1 is an instance of Cup, not an object record", "none",
     "none"},
    {"SizeBeyondItems",
     [] {
         // Members[1] is _size. Three records have four _items, so 9 reaches beyond them. The
         // track reader fails too, as it checks the size before looking at the entries.
         return Room(
             3, [](nrbf::Graph& g) { g.InstanceAt(*g.Root()).Members[1] = nrbf::Value::Int32(9); });
     },
     SaveFileKind::RecordList, "_size 9 does not fit its 4 _items", "the list's _size 9", "none"},
    {"Track",
     [] {
         return sample::TrackGraph({sample::MakeRecords(2, 1), {}});
     },
     SaveFileKind::TrackPages, "none", "ok", "none"},
    {"StrangerOnATrackPage",
     [] {
         // The root is a list of lists with another class name, so FirstOf finds a page and not
         // the root. The kind stays TrackPages and the error names the page as well as the record.
         nrbf::Graph g = sample::TrackGraph({sample::MakeRecords(2, 1)});
         const nrbf::Value cup = Stranger(g);
         nrbf::Instance& page = FirstOf(g, nrbf::ListClassName(sample::RecordType()));
         g.ArrayAt(page.Members[0].AsRef()).Elements[0] = cup;
         return g;
     },
     SaveFileKind::TrackPages, "none", "page 0: object record 0 is an instance of Cup", "none"},
    {"Creation", [] { return sample::CreationGraph(20, 4); }, SaveFileKind::CreationSlots, "none",
     "none", "ok"},
    {"CreationSlotOfRecord",
     [] {
         // CreationGraph(4, 2) fills slots 0 and 2, so the record goes into a slot that was null.
         nrbf::Graph g = sample::CreationGraph(4, 2);
         sample::RoomClasses classes(g);
         g.ArrayAt(*g.Root()).Elements[1] =
             sample::AddRecord(g, classes, sample::MakeRecords(1, 0)[0]);
         return g;
     },
     SaveFileKind::Other, "none", "none",
     "slot 1 is an instance of MavuObject+ObjectSaveData, not a character look"},
    {"ListOfNumbers",
     [] {
         nrbf::Graph g;
         g.SetRoot(nrbf::AddList(g, nrbf::TypeInfo::Of(nrbf::PrimitiveType::Int32),
                                 {nrbf::Value::Int32(1), nrbf::Value::Int32(2)}));
         return g;
     },
     SaveFileKind::Other, "none", "none", "none"},
    {"BareRecord",
     [] {
         // The record itself is valid, but as a root with no list around it no reader accepts it.
         nrbf::Graph g;
         sample::RoomClasses classes(g);
         g.SetRoot(sample::AddRecord(g, classes, sample::MakeRecords(1, 0)[0]).AsRef());
         return g;
     },
     SaveFileKind::Other, "none", "none", "none"},
};

template <class T>
std::string Outcome(const LoadResult<T>& read) {
    // An error is told by its message, so a case can ask for the words that matter in it.
    if (!read) return read.Err().Message;
    return *read ? "ok" : "none";
}

class SaveGraphs : public ::testing::TestWithParam<GraphCase> {};

TEST_P(SaveGraphs, ReadAsTheirKindOrNotAtAll) {
    const GraphCase& c = GetParam();
    // Through the bytes, as files are read.
    const nrbf::Graph graph = Decode(Bytes(c.Build()));
    EXPECT_EQ(KindOf(graph), c.Kind) << Describe(KindOf(graph));
    const std::pair<std::string, std::string> outcomes[] = {
        {Outcome(RecordListFrom(graph)), c.RoomRead},
        {Outcome(TrackPagesFrom(graph)), c.TrackRead},
        {Outcome(CreationSlotsFrom(graph)), c.CreationRead}};
    for (const auto& [got, want] : outcomes) {
        // "ok" and "none" must match exactly. Other texts need only occur in the message, and an
        // unexpected "ok" or "none" fails because it does not contain them.
        if (want == "ok" || want == "none")
            EXPECT_EQ(got, want);
        else
            EXPECT_NE(got.find(want), std::string::npos) << got;
    }
}

// The case's name becomes part of the test's name, so it has to be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(SaveFiles, SaveGraphs, ::testing::ValuesIn(kGraphCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace game
