/*
 * Builds .NET binary-format object graphs from plain C++ structs and reads them back, so a round
 * trip can be checked with ==. MakeRecords and MakeLook derive plain test data from an index, and
 * the Add functions turn it into nodes of a Graph, passing values by position against LookLayout
 * and RecordLayout. ReadRoom and ReadLook go the other way, looking members up by name. The graph
 * functions wrap this up and set the root last. A member that is added, moved or renamed therefore
 * has to change in the struct, the layout, the Add function and the reader together.
 */
#pragma once
// Save graphs shaped like the game's files, for the codec's tests, its benchmark and its fuzz
// seeds: object records with and without a character look, in room lists, track pages and the
// created-characters array, plus one graph that holds every kind of record the writer makes.
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nrbf/collections.h"
#include "engine/nrbf/graph.h"
#include "engine/nrbf/instance_reader.h"
#include "engine/nrbf/type_names.h"

namespace engine::nrbf::sample {

// Goes into class layouts and type infos alike, so a member or element type names the same library
// as the class it points to.
inline constexpr const char* kLibrary =
    "taletown, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
// The plus sign is how .NET names a nested class: ObjectSaveData inside MavuObject.
inline constexpr const char* kRecordClass = "MavuObject+ObjectSaveData";
inline constexpr const char* kLookClass = "CharacterData";
// Lies outside the 1 to 240 that MakeRecords gives to other records, so a character can be told by
// its prefab number too.
inline constexpr std::int32_t kCharacterPrefab = -50;

// The 15 item numbers of a look between IsMale and ID_tou, in stored order.
inline constexpr std::array<const char*, 15> kLookIds = {
    "ClothIndex",      "SkinIndex",    "ID_mianju",    "ID_maozi", "ID_glasses",
    "ID_kouzhao",      "ID_yanjing",   "ID_bizi",      "ID_zui",   "ID_toufa",
    "ID_toufahoumian", "ID_hairColor", "ID_skinColor", "ID_skin",  "ID_meimao"};

// Fields stand in stored order, which AddLook follows when it lists the values.
struct Look {
    bool IsAiRen = false;
    bool IsMale = false;
    // Ids[i] belongs to the name kLookIds[i]; LookLayout, AddLook and ReadLook all depend on that
    // pairing.
    std::array<std::int32_t, 15> Ids{};
    // No value is stored as a null reference and a present but empty string as a string node, so
    // the two stay apart in a comparison.
    std::optional<std::string> Tou;
    std::int32_t UniqueId = 0;
    bool OverrideColor = false;
    std::int32_t HexColor = 0;
    bool ChangeSize = false;
    // Compares member by member, so a field added to the struct joins the round-trip check without
    // further work.
    friend bool operator==(const Look&, const Look&) = default;
};

// One object of a room. The float members are compared exactly, so a NaN in one of them would make
// a record unequal to its own copy.
struct Record {
    float X = 0, Y = 0;
    std::int32_t ObjectId = 0;
    bool Attaching = false;
    std::int32_t ParentObjectId = 0, ParentBaseId = 0, PrefabId = 0;
    float LastModifiedTime = 0;
    // Held by value here, but stored as a separate instance that the record refers to; no value
    // becomes a null My_CharacterData.
    std::optional<Look> Character;
    friend bool operator==(const Record&, const Record&) = default;
};

// Describes 22 members: two flags, the 15 numbers and five more. AddLook must push 22 values in
// this same order, since values carry no names.
inline ClassLayout LookLayout() {
    std::vector<std::pair<std::string, TypeInfo>> members = {
        {"IsAiRen", TypeInfo::Of(PrimitiveType::Boolean)},
        {"IsMale", TypeInfo::Of(PrimitiveType::Boolean)}};
    // Taking the names from kLookIds keeps the layout in step with ReadLook, which uses the same
    // array.
    for (const char* id : kLookIds) members.emplace_back(id, TypeInfo::Of(PrimitiveType::Int32));
    members.emplace_back("ID_tou", TypeInfo::String());
    members.emplace_back("UNIQUE_ID", TypeInfo::Of(PrimitiveType::Int32));
    members.emplace_back("OverrideColor", TypeInfo::Of(PrimitiveType::Boolean));
    members.emplace_back("HexColor", TypeInfo::Of(PrimitiveType::Int32));
    members.emplace_back("ChangeSize", TypeInfo::Of(PrimitiveType::Boolean));
    return ClassLayout::Typed(kLookClass, kLibrary, std::move(members));
}

// The last member is typed as the look class, so its name and library must agree with those
// LookLayout registers.
inline ClassLayout RecordLayout() {
    auto single = TypeInfo::Of(PrimitiveType::Single);
    auto int32 = TypeInfo::Of(PrimitiveType::Int32);
    return ClassLayout::Typed(kRecordClass, kLibrary,
                              {{"x", single},
                               {"y", single},
                               {"ObjectID", int32},
                               {"Attaching", TypeInfo::Of(PrimitiveType::Boolean)},
                               {"ParentObjectID", int32},
                               {"ParentBaseID", int32},
                               {"PrefabID", int32},
                               {"LastModifiedTime", single},
                               {"My_CharacterData", TypeInfo::Class(kLookClass, kLibrary)}});
}

// The element type for lists and arrays of records; it names the class that RecordLayout
// describes.
inline TypeInfo RecordType() {
    return TypeInfo::Class(kRecordClass, kLibrary);
}
inline TypeInfo LookType() {
    return TypeInfo::Class(kLookClass, kLibrary);
}

// The two classes of room files, added to a graph once and shared by every record.
struct RoomClasses {
    // These ids belong to the graph given to the constructor and are to be used with that graph.
    ClassId Record;
    ClassId Look;
    // Members are initialised in declaration order, so the record class is added before the look
    // class.
    explicit RoomClasses(Graph& graph)
        : Record(graph.AddClass(RecordLayout())), Look(graph.AddClass(LookLayout())) {}
};

// Adds the look's string, if it has one, then the instance, and returns a reference for the caller
// to place in a record or array.
inline Value AddLook(Graph& graph, const RoomClasses& classes, const Look& look) {
    std::vector<Value> members = {Value::Boolean(look.IsAiRen), Value::Boolean(look.IsMale)};
    for (std::int32_t id : look.Ids) members.push_back(Value::Int32(id));
    // A default Value is the null reference.
    members.push_back(look.Tou ? Value::Ref(graph.AddString(*look.Tou)) : Value());
    members.push_back(Value::Int32(look.UniqueId));
    members.push_back(Value::Boolean(look.OverrideColor));
    members.push_back(Value::Int32(look.HexColor));
    members.push_back(Value::Boolean(look.ChangeSize));
    return Value::Ref(graph.AddInstance(classes.Look, std::move(members)));
}

// The look is added first because the record needs its reference as the ninth and last value. The
// other eight follow RecordLayout's order.
inline Value AddRecord(Graph& graph, const RoomClasses& classes, const Record& record) {
    Value look = record.Character ? AddLook(graph, classes, *record.Character) : Value();
    return Value::Ref(graph.AddInstance(
        classes.Record,
        {Value::Single(record.X), Value::Single(record.Y), Value::Int32(record.ObjectId),
         Value::Boolean(record.Attaching), Value::Int32(record.ParentObjectId),
         Value::Int32(record.ParentBaseId), Value::Int32(record.PrefabId),
         Value::Single(record.LastModifiedTime), look}));
}

// A list of records, as the room files and the track props hold.
inline NodeRef AddRoomList(Graph& graph, const std::vector<Record>& records,
                           ListOptions options = {}) {
    // Made anew on each call, so TrackGraph passes the two layouts to AddClass once per page.
    RoomClasses classes(graph);
    std::vector<Value> items;
    items.reserve(records.size());
    for (const Record& record : records) items.push_back(AddRecord(graph, classes, record));
    return AddList(graph, RecordType(), std::move(items), options);
}

// An empty vector gives a root list with no items, not a null root.
inline Graph RoomGraph(const std::vector<Record>& records, ListOptions options = {}) {
    Graph graph;
    graph.SetRoot(AddRoomList(graph, records, options));
    return graph;
}

// A character look that differs with `n`.
inline Look MakeLook(int n) {
    // The flags use different divisors so that their combinations vary: n = 0 sets all four, while
    // n = 1 sets none.
    Look look;
    look.IsAiRen = n % 3 == 0;
    look.IsMale = n % 2 == 0;
    for (std::size_t i = 0; i < look.Ids.size(); ++i)
        look.Ids[i] = std::int32_t((n + int(i)) % 40) - (i == 4 ? 1 : 0);
    // Covers null and two different texts: n = 0 and 2 give "tou2", n = 1 gives "tou", and n = 3
    // leaves it null.
    if (n % 4 != 3) look.Tou = n % 2 ? "tou" : "tou2";
    look.UniqueId = 1000 + n;
    look.OverrideColor = n % 5 == 0;
    look.HexColor = 0x336699 + n;
    look.ChangeSize = n % 7 == 0;
    return look;
}

// `count` records; every `characterEvery`-th one (the first included) is a character.
inline std::vector<Record> MakeRecords(int count, int characterEvery) {
    std::vector<Record> records;
    for (int i = 0; i < count; ++i) {
        Record record;
        // Steps of 0.75 and 0.125 are exact in binary, so modest counts give values without
        // rounding, including negative ones.
        record.X = -12.5f + 0.75f * float(i);
        record.Y = 3.25f - 0.125f * float(i % 17);
        record.ObjectId = 20000 + 7 * i;
        record.Attaching = i % 3 == 1;
        // An attached record points at the one before it: record 4 has id 20028 and parent 20021,
        // the id of record 3. The index i - 1 cannot be negative, as the first attached record is
        // number 1.
        record.ParentObjectId = record.Attaching ? 20000 + 7 * (i - 1) : 0;
        record.ParentBaseId = i % 5;
        record.PrefabId = 1 + i % 240;
        // Stays below 2 to the 24th, at most 1440 * 365 + 1439 = 527039, so a float holds the
        // whole number exactly.
        record.LastModifiedTime = 1440.0f * float(1 + i % 365) + float(i % 1440);
        // The first test comes before the modulo to avoid dividing by zero; zero or a negative
        // characterEvery gives no characters.
        if (characterEvery > 0 && i % characterEvery == 0) {
            record.PrefabId = kCharacterPrefab;
            record.Character = MakeLook(i);
        }
        records.push_back(std::move(record));
    }
    return records;
}

// Reads a look back with the member helpers, as the save layer does.
inline Result<Look> ReadLook(const Graph& graph, NodeRef node) {
    // Members are read without a check after each one. The reader is asked once at the end, before
    // the look is returned, so a failed read yields an error and not a half-filled look.
    InstanceReader in(graph, Value::Ref(node), "character look");
    Look look;
    look.IsAiRen = in.Boolean("IsAiRen");
    look.IsMale = in.Boolean("IsMale");
    for (std::size_t i = 0; i < look.Ids.size(); ++i) look.Ids[i] = in.Int32(kLookIds[i]);
    // Builds an owned string, so the look does not depend on the graph's lifetime.
    if (auto tou = in.StringOrNull("ID_tou")) look.Tou = std::string(*tou);
    look.UniqueId = in.Int32("UNIQUE_ID");
    look.OverrideColor = in.Boolean("OverrideColor");
    look.HexColor = in.Int32("HexColor");
    look.ChangeSize = in.Boolean("ChangeSize");
    if (!in.Ok()) return in.Err();
    return look;
}

// Reads a room list back with the member helpers.
inline Result<std::vector<Record>> ReadRoom(const Graph& graph, Value list) {
    Result<std::span<const Value>> items = ListItems(graph, list);
    // A value that cannot be read as a list ends here with its error; an empty list goes on and
    // gives an empty vector.
    if (!items) return items.Err();
    std::vector<Record> records;
    for (const Value& item : *items) {
        InstanceReader in(graph, item, "object record");
        Record record;
        record.X = in.Single("x");
        record.Y = in.Single("y");
        record.ObjectId = in.Int32("ObjectID");
        record.Attaching = in.Boolean("Attaching");
        record.ParentObjectId = in.Int32("ParentObjectID");
        record.ParentBaseId = in.Int32("ParentBaseID");
        record.PrefabId = in.Int32("PrefabID");
        record.LastModifiedTime = in.Single("LastModifiedTime");
        std::optional<NodeRef> look = in.InstanceOrNull("My_CharacterData");
        // Must come before the look is used, as a failed read could otherwise pass for a record
        // without a character.
        if (!in.Ok()) return in.Err();
        if (look) {
            // ReadLook has a reader of its own, so its error is passed on separately. One bad look
            // fails the whole room.
            Result<Look> read = ReadLook(graph, *look);
            if (!read) return read.Err();
            record.Character = std::move(*read);
        }
        records.push_back(std::move(record));
    }
    return records;
}

// The track: pages of characters, a list of lists of records.
inline Graph TrackGraph(const std::vector<std::vector<Record>>& pages) {
    Graph graph;
    std::vector<Value> lists;
    // Each page becomes a complete list node first; the outer list then holds references to them
    // in page order.
    for (const auto& page : pages) lists.push_back(Value::Ref(AddRoomList(graph, page)));
    // The outer element type is itself a list of records. The generic list is a system class, so
    // it is named without kLibrary, which appears inside the name through RecordType.
    TypeInfo pageType = TypeInfo::SystemClass(ListClassName(RecordType()));
    graph.SetRoot(AddList(graph, pageType, std::move(lists)));
    return graph;
}

// The created characters: an array of looks with empty slots null.
inline Graph CreationGraph(int slots, int filledEvery) {
    Graph graph;
    RoomClasses classes(graph);
    // Starts with all slots null; slots must not be negative, as the cast would turn it into a
    // huge size.
    std::vector<Value> looks(static_cast<std::size_t>(slots));
    // Slots 0, filledEvery, twice that and so on are filled: 10 slots with filledEvery 4 fill 0, 4
    // and 8. The step must be above zero for the loop to end. The slot index also picks the look's
    // contents.
    for (int i = 0; i < slots; i += filledEvery) {
        looks[std::size_t(i)] = AddLook(graph, classes, MakeLook(i));
    }
    graph.SetRoot(graph.AddSingleArray(LookType(), std::move(looks)));
    return graph;
}

// A graph holding every kind of record the writer makes: every primitive kind, typed and
// untyped classes of both libraries, repeated classes, shared objects, a cycle, strings
// written once and referred to, and arrays of every record and shape with null runs.
inline Graph EverythingGraph() {
    Graph graph;
    using P = PrimitiveType;
    // The first 15 entries of the values list below must follow this order, since each kind
    // becomes one member here.
    const std::vector<P> kinds = {P::Boolean,  P::Byte,     P::Char,   P::Decimal, P::Double,
                                  P::Int16,    P::Int32,    P::Int64,  P::SByte,   P::Single,
                                  P::TimeSpan, P::DateTime, P::UInt16, P::UInt32,  P::UInt64};
    std::vector<std::pair<std::string, TypeInfo>> members;
    for (P kind : kinds) members.emplace_back("p" + std::string(Name(kind)), TypeInfo::Of(kind));
    members.emplace_back("text", TypeInfo::String());
    // Given the same node as text, so the second use has to be written as a reference.
    members.emplace_back("sameText", TypeInfo::String());
    members.emplace_back("noText", TypeInfo::String());
    // Declared as plain object, so the Int32 put here must carry its own type in the stored data.
    members.emplace_back("boxed", TypeInfo::Object());
    members.emplace_back("boxedText", TypeInfo::Object());
    members.emplace_back("self", TypeInfo::Class("Everything", kLibrary));
    members.emplace_back("shared", TypeInfo::SystemClass("System.Version"));
    members.emplace_back("sharedAgain", TypeInfo::Object());
    members.emplace_back("loose", TypeInfo::Object());
    members.emplace_back("ints", TypeInfo::PrimitiveArray(P::Int32));
    members.emplace_back("objects", TypeInfo::ObjectArray());
    members.emplace_back("strings", TypeInfo::StringArray());
    members.emplace_back("grid", TypeInfo::SystemClass("System.Int32[,]"));
    members.emplace_back("jagged", TypeInfo::SystemClass("System.Int32[][]"));
    members.emplace_back("offset", TypeInfo::SystemClass("System.Double[*]"));
    members.emplace_back("gridOffset", TypeInfo::SystemClass("System.String[,]"));
    members.emplace_back("jaggedOffset", TypeInfo::SystemClass("System.Object[][]"));
    members.emplace_back("records", TypeInfo::Class(std::string(kRecordClass) + "[]", kLibrary));
    ClassId everything =
        graph.AddClass(ClassLayout::Typed("Everything", kLibrary, std::move(members)));

    // Typed system class, and untyped classes of both libraries.
    ClassId version = graph.AddClass(ClassLayout::Typed(
        "System.Version", "",
        {{"_Major", TypeInfo::Of(P::Int32)}, {"_Minor", TypeInfo::Of(P::Int32)}}));
    // The type list is empty and the flag false, so the layout gives names alone and the member
    // types have to come from the values.
    ClassId loose = graph.AddClass(ClassLayout{"Loose", kLibrary, {"a", "b", "c"}, {}, false});
    ClassId looseSystem = graph.AddClass(ClassLayout{"System.Loose", "", {"z"}, {}, false});

    // The root is added before its contents exist, with one null per member, so that the objects
    // array and the self member can refer to it. The real values replace the nulls at the end. The
    // size is taken from the graph's layout because the members vector has been moved away.
    NodeRef root = graph.AddInstance(
        everything, std::vector<Value>(graph.Layout(everything).MemberNames.size()));
    // Two letters take two bytes each in UTF-8, so 9 characters become 11 bytes and a mix-up of
    // the two lengths shows.
    NodeRef text = graph.AddString("grüß dich");
    NodeRef shared = graph.AddInstance(version, {Value::Int32(1), Value::Int32(2)});
    NodeRef looseSys = graph.AddInstance(looseSystem, {Value::Ref(graph.AddString("z"))});
    NodeRef looseOne =
        graph.AddInstance(loose, {Value::Int64(-5), Value::Ref(text), Value::Ref(looseSys)});
    NodeRef ints = graph.AddSingleArray(TypeInfo::Of(P::Int32),
                                        {Value::Int32(-1), Value::Int32(0), Value::Int32(7)});
    // Mixes a boxed number, a run of three nulls, a string, an instance, an array and the root.
    // The last closes a cycle: root to objects and back to root.
    NodeRef objects = graph.AddSingleArray(
        TypeInfo::Object(), {Value::Double(0.5), Value(), Value(), Value(), Value::Ref(text),
                             Value::Ref(shared), Value::Ref(ints), Value::Ref(root)});
    // Entry 1 is a lone null and entries 3 to 298 are a run of 296, too long for the null record
    // whose count is one byte. With the run of three in objects, short and long forms are both
    // needed.
    std::vector<Value> strings(300);
    strings[0] = Value::Ref(graph.AddString("first"));
    strings[2] = Value::Ref(text);
    // Copies the reference, so the first and last entries share one string node.
    strings[299] = strings[0];
    NodeRef stringArray = graph.AddSingleArray(TypeInfo::String(), std::move(strings));
    std::vector<Value> cells;
    for (int i = 0; i < 6; ++i) cells.push_back(Value::Int32(i * i));
    // The cell count must equal the product of the lengths: 2 * 3 = 6, holding 0, 1, 4, 9, 16 and
    // 25.
    NodeRef grid =
        graph.AddArray(Array{ArrayShape::Rectangular, {2, 3}, {}, TypeInfo::Of(P::Int32), cells});
    // The same inner array appears twice around a null, so the second use is a reference to a node
    // already seen.
    NodeRef jagged = graph.AddArray(Array{ArrayShape::Jagged,
                                          {3},
                                          {},
                                          TypeInfo::PrimitiveArray(P::Int32),
                                          {Value::Ref(ints), Value(), Value::Ref(ints)}});
    // Lengths come first, then lower bounds: two items starting at index 5, so the valid indexes
    // are 5 and 6.
    NodeRef offset = graph.AddArray(Array{ArrayShape::SingleOffset,
                                          {2},
                                          {5},
                                          TypeInfo::Of(P::Double),
                                          {Value::Double(1.5), Value::Double(-2)}});
    // One row numbered -1 with columns 3 and 4, which tests a negative lower bound and gives each
    // dimension its own.
    NodeRef gridOffset = graph.AddArray(Array{ArrayShape::RectangularOffset,
                                              {1, 2},
                                              {-1, 3},
                                              TypeInfo::String(),
                                              {Value::Ref(graph.AddString("corner")), Value()}});
    NodeRef jaggedOffset = graph.AddArray(
        Array{ArrayShape::JaggedOffset, {1}, {1}, TypeInfo::ObjectArray(), {Value::Ref(objects)}});
    // With characterEvery 1 both records have looks, so the array below holds two instances of
    // each room class with a null between them.
    std::vector<Record> two = MakeRecords(2, 1);
    RoomClasses classes(graph);
    std::vector<Value> recordValues = {AddRecord(graph, classes, two[0]), Value(),
                                       AddRecord(graph, classes, two[1])};
    NodeRef records = graph.AddSingleArray(RecordType(), std::move(recordValues));

    // Must match the members list entry by entry: 15 primitives, then 18 others, 33 in all.
    // Several numbers need their full unsigned or wide range: 200 exceeds a signed byte, 65000 a
    // signed 16-bit number and 4000000000 a signed 32-bit one. The NaN never equals itself, so
    // this member cannot be checked with ==.
    std::vector<Value> values = {Value::Boolean(true),
                                 Value::Byte(200),
                                 Value::Char(U'\u00e9'),
                                 graph.AddDecimal("-12.50"),
                                 Value::Double(std::nan("")),
                                 Value::Int16(-300),
                                 Value::Int32(-123456),
                                 Value::Int64(-9000000000LL),
                                 Value::SByte(-7),
                                 Value::Single(1.1f),
                                 Value::TimeSpan(36000000000LL),
                                 Value::DateTime(0x48d8a5f4ab2c8000LL),
                                 Value::UInt16(65000),
                                 Value::UInt32(4000000000u),
                                 Value::UInt64(18000000000000000000ull),
                                 Value::Ref(text),
                                 Value::Ref(text),
                                 Value(),
                                 Value::Int32(42),
                                 Value::Ref(graph.AddString("boxed text")),
                                 Value::Ref(root),
                                 Value::Ref(shared),
                                 Value::Ref(shared),
                                 Value::Ref(looseOne),
                                 Value::Ref(ints),
                                 Value::Ref(objects),
                                 Value::Ref(stringArray),
                                 Value::Ref(grid),
                                 Value::Ref(jagged),
                                 Value::Ref(offset),
                                 Value::Ref(gridOffset),
                                 Value::Ref(jaggedOffset),
                                 Value::Ref(records)};
    // Replaces the nulls given at creation; the node stays the same, so references to root made in
    // between now lead to the filled instance.
    graph.InstanceAt(root).Members = std::move(values);
    graph.SetRoot(root);
    return graph;
}

}  // namespace engine::nrbf::sample
