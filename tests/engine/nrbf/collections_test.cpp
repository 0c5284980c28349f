// Lists, arrays and members read and built through the helpers the save layer uses.
#include <gtest/gtest.h>

#include "engine/nrbf/collections.h"
#include "engine/nrbf/instance_reader.h"
#include "engine/nrbf/type_names.h"
#include "tests/engine/nrbf/room_sample.h"

namespace engine::nrbf {
namespace {

// Capacities start at 4 and double until the count fits: 5 needs 8, 9 needs 16 and 1000 needs
// 1024. A count of zero stays at capacity zero, and a count that fits exactly, such as 4, does not
// grow.
TEST(NrbfCollections, ListsGrowLikeListsFilledOneByOne) {
    const std::vector<std::pair<std::size_t, std::int32_t>> cases = {{0, 0}, {1, 4},  {4, 4},
                                                                     {5, 8}, {9, 16}, {1000, 1024}};
    for (auto [count, capacity] : cases) EXPECT_EQ(GrowthCapacity(count), capacity) << count;
}

TEST(NrbfCollections, AListOfPrimitivesIsPaddedWithZerosAndNamedAfterItsElement) {
    Graph graph;
    NodeRef list =
        AddList(graph, TypeInfo::Of(PrimitiveType::Int32), {Value::Int32(5)}, {.Version = 9});
    // The members stand in the order _items, _size, _version, and the indexes 0 and 2 below rely
    // on it.
    const Instance& instance = graph.InstanceAt(list);
    EXPECT_EQ(
        graph.Layout(instance.Class).Name,
        "System.Collections.Generic.List`1[[System.Int32, " + std::string(kSystemLibrary) + "]]");
    EXPECT_EQ(graph.Layout(instance.Class).MemberTypes[0],
              TypeInfo::PrimitiveArray(PrimitiveType::Int32));
    // One item asks for capacity 4, so the backing array gets three zeros. An array of primitives
    // has no nulls to pad with.
    EXPECT_EQ(
        graph.ArrayAt(instance.Members[0].AsRef()).Elements,
        (std::vector<Value>{Value::Int32(5), Value::Int32(0), Value::Int32(0), Value::Int32(0)}));
    EXPECT_EQ(instance.Members[2], Value::Int32(9));
    // Two lists of one element type share their class.
    ClassId cls = instance.Class;
    EXPECT_EQ(graph.InstanceAt(AddList(graph, TypeInfo::Of(PrimitiveType::Int32), {})).Class, cls);
    // A requested capacity below the item count is a caller's mistake and throws, instead of being
    // raised silently.
    EXPECT_THROW(AddList(graph, TypeInfo::String(), {Value(), Value()}, {.Capacity = 1}),
                 std::invalid_argument);
}

// The backing array has 8 slots for 5 records. ListItems cuts its view at _size, so callers don't
// see the padding.
TEST(NrbfCollections, ListItemsAreTheEntriesBeforeSize) {
    Graph graph = sample::RoomGraph(sample::MakeRecords(5, 0), {.Capacity = 8});
    Result<std::span<const Value>> items = ListItems(graph, Value::Ref(*graph.Root()));
    ASSERT_TRUE(items.Ok());
    EXPECT_EQ(items->size(), 5u);
}

TEST(NrbfCollections, ThingsThatAreNotListsAreNamed) {
    struct Case {
        const char* Name;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*Damage)(Graph&, NodeRef list);
        const char* Message;
    };
    // These cases overwrite member 1, the _size, or member 0, the _items, of an otherwise good
    // list.
    const std::vector<Case> cases = {
        {"size too big", [](Graph& g, NodeRef l) { g.InstanceAt(l).Members[1] = Value::Int32(9); },
         "the list's _size 9 does not fit its 8 _items"},
        {"negative size",
         [](Graph& g, NodeRef l) { g.InstanceAt(l).Members[1] = Value::Int32(-1); },
         "the list's _size -1 does not fit"},
        {"size of another type",
         [](Graph& g, NodeRef l) { g.InstanceAt(l).Members[1] = Value::Single(1); },
         "the list's _size is a Single, not an Int32"},
        {"items not an array", [](Graph& g, NodeRef l) { g.InstanceAt(l).Members[0] = Value(); },
         "the list's _items: expected an array, found null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Built anew for each case, because the damage changes the graph in place.
        Graph graph = sample::RoomGraph(sample::MakeRecords(5, 0), {.Capacity = 8});
        c.Damage(graph, *graph.Root());
        Result<std::span<const Value>> items = ListItems(graph, Value::Ref(*graph.Root()));
        ASSERT_FALSE(items.Ok());
        // Looks for a part of the message, so a case may leave out its tail, as the negative size
        // does.
        EXPECT_NE(items.Err().Message.find(c.Message), std::string::npos) << items.Err().Message;
    }
    // The root of this graph is an array whose first element is an instance of another class. That
    // gives two further kinds of non-list, and the same root is then accepted by ArrayItems.
    Graph graph = sample::CreationGraph(4, 1);
    EXPECT_EQ(ListItems(graph, Value::Ref(*graph.Root())).Err().Message,
              "expected a list, found an array");
    NodeRef look = graph.ArrayAt(*graph.Root()).Elements[0].AsRef();
    EXPECT_EQ(ListItems(graph, Value::Ref(look)).Err().Message,
              "expected a list, found an instance of CharacterData without _items and _size");
    EXPECT_EQ(ArrayItems(graph, Value::Ref(*graph.Root()))->size(), 4u);
    EXPECT_EQ(ArrayItems(graph, Value::Int32(1)).Err().Message,
              "expected an array, found an Int32");
}

TEST(NrbfCollections, MembersAreReadByNameAndTheFirstFailureIsKept) {
    Graph graph = sample::RoomGraph(sample::MakeRecords(1, 1));
    Value record = ListItems(graph, Value::Ref(*graph.Root())).Value()[0];

    // The text given to the reader opens its error messages, followed by the class name in
    // brackets.
    InstanceReader ok(graph, record, "object record");
    EXPECT_EQ(ok.ClassName(), "MavuObject+ObjectSaveData");
    EXPECT_EQ(ok.Int32("PrefabID"), sample::kCharacterPrefab);  // out of order is fine
    EXPECT_EQ(ok.Single("x"), -12.5f);
    EXPECT_TRUE(ok.Has("My_CharacterData"));
    // An empty optional would mean a null member, so the test needs a value before it opens a
    // second reader on the instance.
    std::optional<NodeRef> look = ok.InstanceOrNull("My_CharacterData");
    ASSERT_TRUE(look.has_value());
    InstanceReader character(graph, Value::Ref(*look), "character look");
    EXPECT_EQ(character.StringOrNull("ID_tou"), std::optional<std::string_view>("tou2"));
    EXPECT_TRUE(ok.Ok() && character.Ok());

    InstanceReader wrong(graph, record, "object record");
    // 'x' holds a Single, so this read fails and hands back zero. The next read, of a missing
    // member, fails too but leaves the first error in place. Callers can therefore read a whole
    // record and check Ok once at the end.
    EXPECT_EQ(wrong.Int32("x"), 0);
    EXPECT_EQ(wrong.Single("nothing"), 0.0f);
    ASSERT_FALSE(wrong.Ok());
    EXPECT_EQ(wrong.Err().Message,
              "object record (MavuObject+ObjectSaveData) member 'x' is a Single, expected Int32");

    InstanceReader missing(graph, record, "object record");
    missing.Boolean("Attached");
    EXPECT_EQ(missing.Err().Message,
              "object record (MavuObject+ObjectSaveData) has no member 'Attached'");

    InstanceReader notString(graph, record, "object record");
    notString.StringOrNull("ObjectID");
    EXPECT_EQ(notString.Err().Message,
              "object record (MavuObject+ObjectSaveData) member 'ObjectID' is an Int32, expected a "
              "string");

    // The constructor itself records the error for a null value; no member has to be read first.
    InstanceReader notInstance(graph, Value(), "object record");
    EXPECT_EQ(notInstance.Err().Message, "object record is null, not a class instance");
}

}  // namespace
}  // namespace engine::nrbf
