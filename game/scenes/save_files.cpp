/*
 * Turns object records and character looks into nodes of a serialization graph and back. For
 * writing, each graph function starts an empty graph and has one GraphWriter add the looks, then
 * the records that refer to them, then the lists or the array around those, and sets the root
 * last. For reading, the shape of the root decides first whether the file is of the wanted kind,
 * and a GraphReader then fetches the members by name. Writer and reader remember what they have
 * converted, so sharing is kept only as long as one instance serves the whole graph.
 */
#include "game/scenes/save_files.h"

#include <string>
#include <unordered_map>

#include "engine/nrbf/collections.h"
#include "engine/nrbf/instance_reader.h"
#include "engine/nrbf/type_names.h"

namespace game {
namespace {

using engine::nrbf::ClassId;
using engine::nrbf::ClassLayout;
using engine::nrbf::Error;
using engine::nrbf::Graph;
using engine::nrbf::InstanceReader;
using engine::nrbf::NodeRef;
using engine::nrbf::PrimitiveType;
using engine::nrbf::Result;
using engine::nrbf::TypeInfo;
using engine::nrbf::Value;

// The look's item numbers between IsMale and ID_tou, in stored order.
constexpr std::pair<const char*, int32_t CharacterData::*> kLookNumbers[] = {
    {"ClothIndex", &CharacterData::ClothIndex},
    {"SkinIndex", &CharacterData::SkinIndex},
    {"ID_mianju", &CharacterData::ID_mianju},
    {"ID_maozi", &CharacterData::ID_maozi},
    {"ID_glasses", &CharacterData::ID_glasses},
    {"ID_kouzhao", &CharacterData::ID_kouzhao},
    {"ID_yanjing", &CharacterData::ID_yanjing},
    {"ID_bizi", &CharacterData::ID_bizi},
    {"ID_zui", &CharacterData::ID_zui},
    {"ID_toufa", &CharacterData::ID_toufa},
    {"ID_toufahoumian", &CharacterData::ID_toufahoumian},
    {"ID_hairColor", &CharacterData::ID_hairColor},
    {"ID_skinColor", &CharacterData::ID_skinColor},
    {"ID_skin", &CharacterData::ID_skin},
    {"ID_meimao", &CharacterData::ID_meimao},
};

std::string Lib() {
    return std::string(save_format::Library);
}

TypeInfo RecordType() {
    return TypeInfo::Class(std::string(save_format::RecordClass), Lib());
}

TypeInfo LookType() {
    return TypeInfo::Class(std::string(save_format::LookClass), Lib());
}

// The order here must match the order in which GraphWriter::Look pushes its values, because an
// instance gets a bare list of values without names. Layout, writer and reader all loop over
// kLookNumbers, so a number added to that table reaches the three together. Any other new member
// has to be added in each of them by hand.
ClassLayout LookLayout() {
    const TypeInfo boolean = TypeInfo::Of(PrimitiveType::Boolean);
    const TypeInfo int32 = TypeInfo::Of(PrimitiveType::Int32);
    std::vector<std::pair<std::string, TypeInfo>> members = {{"IsAiRen", boolean},
                                                             {"IsMale", boolean}};
    for (const auto& [name, field] : kLookNumbers) members.emplace_back(name, int32);
    members.emplace_back("ID_tou", TypeInfo::String());
    members.emplace_back("UNIQUE_ID", int32);
    members.emplace_back("OverrideColor", boolean);
    members.emplace_back("HexColor", int32);
    members.emplace_back("ChangeSize", boolean);
    return ClassLayout::Typed(std::string(save_format::LookClass), Lib(), std::move(members));
}

// The nine members stand in the order in which GraphWriter::Record lists its values; swapping two
// of one type, such as ObjectID and PrefabID, in only one of the places would store them under
// each other's names without any type mismatch.
ClassLayout RecordLayout() {
    const TypeInfo single = TypeInfo::Of(PrimitiveType::Single);
    const TypeInfo int32 = TypeInfo::Of(PrimitiveType::Int32);
    return ClassLayout::Typed(std::string(save_format::RecordClass), Lib(),
                              {{"x", single},
                               {"y", single},
                               {"ObjectID", int32},
                               {"Attaching", TypeInfo::Of(PrimitiveType::Boolean)},
                               {"ParentObjectID", int32},
                               {"ParentBaseID", int32},
                               {"PrefabID", int32},
                               {"LastModifiedTime", single},
                               {"My_CharacterData", LookType()}});
}

// Builds a graph from records; a record or look met twice becomes one node.
class GraphWriter {
public:
    // Adds both classes to the graph once, up front, so that each later instance needs only a
    // ClassId. The writer keeps a reference to the graph, which must outlive it.
    explicit GraphWriter(Graph& graph)
        : graph_(graph),
          recordClass_(graph.AddClass(RecordLayout())),
          lookClass_(graph.AddClass(LookLayout())) {}

    // A null look becomes a null value. Looks are recognised by address and not by content: two
    // equal but separate looks give two nodes, while one look held by two records gives one node
    // with two references.
    Value Look(const std::shared_ptr<CharacterData>& look) {
        if (!look) return Value();
        if (auto it = looks_.find(look.get()); it != looks_.end()) return it->second;
        const CharacterData& c = *look;
        std::vector<Value> members = {Value::Boolean(c.IsAiRen), Value::Boolean(c.IsMale)};
        for (const auto& [name, field] : kLookNumbers) members.push_back(Value::Int32(c.*field));
        // An unset ID_tou is stored as null, which keeps it apart from one that is set to an empty
        // string.
        members.push_back(c.ID_tou ? Value::Ref(graph_.AddString(*c.ID_tou)) : Value());
        members.push_back(Value::Int32(c.UNIQUE_ID));
        members.push_back(Value::Boolean(c.OverrideColor));
        members.push_back(Value::Int32(c.HexColor));
        members.push_back(Value::Boolean(c.ChangeSize));
        const Value node = Value::Ref(graph_.AddInstance(lookClass_, std::move(members)));
        looks_.emplace(look.get(), node);
        return node;
    }

    Value Record(const std::shared_ptr<ObjectSaveData>& record) {
        if (!record) return Value();
        if (auto it = records_.find(record.get()); it != records_.end()) return it->second;
        const ObjectSaveData& r = *record;
        // The look must enter the graph before the record does, since the reference to it is one
        // of the record's values.
        const Value look = Look(r.My_CharacterData);
        const Value node = Value::Ref(graph_.AddInstance(
            recordClass_, {Value::Single(r.x), Value::Single(r.y), Value::Int32(r.ObjectID),
                           Value::Boolean(r.Attaching), Value::Int32(r.ParentObjectID),
                           Value::Int32(r.ParentBaseID), Value::Int32(r.PrefabID),
                           Value::Single(r.LastModifiedTime), look}));
        records_.emplace(record.get(), node);
        return node;
    }

    // A null record is kept as a null entry here, whereas GraphReader::Records drops nulls. Three
    // entries with a null in the middle are thus written as three and read back as two.
    NodeRef List(const RecordList& records) {
        std::vector<Value> items;
        items.reserve(records.size());
        for (const auto& record : records) items.push_back(Record(record));
        return engine::nrbf::AddList(graph_, RecordType(), std::move(items));
    }

private:
    Graph& graph_;
    ClassId recordClass_, lookClass_;
    // The keys are bare addresses and keep nothing alive. They hold good because the writer lives
    // within a single graph function, during which the caller's lists own the records and looks.
    std::unordered_map<const void*, Value> records_, looks_;
};

// Each test guards the next: the layout may be asked for only once the value is known to be a
// reference to an instance in this graph. Having both member names is enough to pass; whether the
// members can be read is found out later, so a damaged record is still recognised as a record and
// can be reported as one.
bool IsInstanceWith(const Graph& graph, Value value, std::string_view a, std::string_view b) {
    if (!value.IsRef() || !graph.Contains(value.AsRef()) || !graph.IsInstance(value.AsRef()))
        return false;
    const ClassLayout& layout = graph.Layout(graph.InstanceAt(value.AsRef()).Class);
    return layout.IndexOf(a) && layout.IndexOf(b);
}

bool IsRecord(const Graph& graph, Value value) {
    return IsInstanceWith(graph, value, "ObjectID", "PrefabID");
}

// .NET serializes its generic List under these field names, whatever the element type, so a list
// of records and a list of pages both pass. Telling them apart takes a look at their entries.
bool IsList(const Graph& graph, Value value) {
    return IsInstanceWith(graph, value, "_items", "_size");
}

bool IsLook(const Graph& graph, Value value) {
    return IsInstanceWith(graph, value, "UNIQUE_ID", "IsAiRen");
}

// Reads records and looks; a node met twice gives the same shared object.
class GraphReader {
public:
    explicit GraphReader(const Graph& graph) : graph_(graph) {}

    // `value` must be a reference, as its node index is taken before anything is checked; callers
    // make sure of it with IsLook or by wrapping a NodeRef. `what` names the look in error
    // messages.
    Result<std::shared_ptr<CharacterData>> Look(Value value, const std::string& what) {
        if (auto it = looks_.find(value.AsRef().Index); it != looks_.end()) return it->second;
        InstanceReader in(graph_, value, what);
        auto look = std::make_shared<CharacterData>();
        CharacterData& c = *look;
        c.IsAiRen = in.Boolean("IsAiRen");
        c.IsMale = in.Boolean("IsMale");
        for (const auto& [name, field] : kLookNumbers) c.*field = in.Int32(name);
        if (auto tou = in.StringOrNull("ID_tou")) c.ID_tou = std::string(*tou);
        c.UNIQUE_ID = in.Int32("UNIQUE_ID");
        c.OverrideColor = in.Boolean("OverrideColor");
        c.HexColor = in.Int32("HexColor");
        c.ChangeSize = in.Boolean("ChangeSize");
        // The members are read without checking each one, and a failure among them shows here. The
        // half-filled look is then dropped and not remembered, so another reference to the same
        // node fails too instead of yielding it.
        if (!in.Ok()) return in.Err();
        looks_.emplace(value.AsRef().Index, look);
        return look;
    }

    // Like Look, this needs a reference, which Records ensures by testing IsRecord first. A record
    // is remembered only after its look has been read as well, so the map holds complete records
    // only.
    Result<std::shared_ptr<ObjectSaveData>> Record(Value value, const std::string& what) {
        if (auto it = records_.find(value.AsRef().Index); it != records_.end()) return it->second;
        InstanceReader in(graph_, value, what);
        auto record = std::make_shared<ObjectSaveData>();
        ObjectSaveData& r = *record;
        r.x = in.Single("x");
        r.y = in.Single("y");
        r.ObjectID = in.Int32("ObjectID");
        r.Attaching = in.Boolean("Attaching");
        r.ParentObjectID = in.Int32("ParentObjectID");
        r.ParentBaseID = in.Int32("ParentBaseID");
        r.PrefabID = in.Int32("PrefabID");
        r.LastModifiedTime = in.Single("LastModifiedTime");
        std::optional<NodeRef> look = in.InstanceOrNull("My_CharacterData");
        // This check has to come before `look` is used: an empty `look` means a record without a
        // character only if the reading went well.
        if (!in.Ok()) return in.Err();
        if (look) {
            Result<std::shared_ptr<CharacterData>> read =
                Look(Value::Ref(*look), what + "'s My_CharacterData");
            if (!read) return read.Err();
            r.My_CharacterData = std::move(*read);
        }
        records_.emplace(value.AsRef().Index, record);
        return record;
    }

    // The records of `list`, which must hold records only (nulls left out).
    Result<RecordList> Records(Value list, const std::string& where) {
        // `where` goes in front of each message made here, and for a track it holds the page,
        // giving for example "page 2: object record 0".
        Result<std::span<const Value>> items = engine::nrbf::ListItems(graph_, list);
        if (!items) return Error{where + items.Err().Message, std::nullopt};
        RecordList records;
        records.reserve(items->size());
        for (size_t i = 0; i < items->size(); ++i) {
            const Value item = (*items)[i];
            // Skipping a null does not shift the numbering in messages, which follows the position
            // in the file. In a list of null, a record and a string, the error names object record
            // 2 although only one record has been collected by then.
            if (item.IsNull()) continue;
            const std::string what = where + "object record " + std::to_string(i);
            if (!IsRecord(graph_, item)) {
                return Error{what + " is " + engine::nrbf::DescribeValue(graph_, item) +
                                 ", not an object record",
                             std::nullopt};
            }
            Result<std::shared_ptr<ObjectSaveData>> record = Record(item, what);
            if (!record) return record.Err();
            records.push_back(std::move(*record));
        }
        return records;
    }

private:
    const Graph& graph_;
    std::unordered_map<uint32_t, std::shared_ptr<ObjectSaveData>> records_;
    std::unordered_map<uint32_t, std::shared_ptr<CharacterData>> looks_;
};

std::optional<Value> RootOf(const Graph& graph) {
    if (!graph.Root()) return std::nullopt;
    return Value::Ref(*graph.Root());
}

// The non-null entries of the root list, or none when the root is not a list.
std::optional<std::vector<Value>> RootListEntries(const Graph& graph) {
    std::optional<Value> root = RootOf(graph);
    if (!root || !IsList(graph, *root)) return std::nullopt;
    Result<std::span<const Value>> items = engine::nrbf::ListItems(graph, *root);
    if (!items) return std::vector<Value>{};  // a broken list: reading it reports why
    std::vector<Value> entries;
    for (const Value& item : *items)
        if (!item.IsNull()) entries.push_back(item);
    return entries;
}

// True when some entry passes `test` (a file of that kind, damaged or not) and, for `all`,
// every entry does.
template <class Test>
bool Entries(const Graph& graph, const std::vector<Value>& entries, Test test, bool all) {
    // With `all`, an empty list passes because 0 equals 0; without it, an empty list fails, which
    // is why RecordListFrom and TrackPagesFrom ask about emptiness separately. If two of three
    // entries pass, the answer is false with `all` and true without.
    size_t passing = 0;
    for (const Value& entry : entries) passing += test(graph, entry) ? 1 : 0;
    return all ? passing == entries.size() : passing > 0;
}

}  // namespace

// This is stricter than the functions that read the content. A list of two records and a string is
// Other here, while RecordListFrom takes it for a damaged record list and returns an error naming
// the third entry.
SaveFileKind KindOf(const Graph& graph) {
    if (std::optional<std::vector<Value>> entries = RootListEntries(graph)) {
        // A list whose items cannot be fetched arrives here with no entries and so counts as a
        // record list too; RecordListFrom then reports what is wrong with it.
        if (entries->empty() || Entries(graph, *entries, IsRecord, true))
            return SaveFileKind::RecordList;
        if (Entries(graph, *entries, IsList, true)) return SaveFileKind::TrackPages;
        return SaveFileKind::Other;
    }
    std::optional<Value> root = RootOf(graph);
    if (root && root->IsRef() && graph.IsArray(root->AsRef())) {
        Result<std::span<const Value>> items = engine::nrbf::ArrayItems(graph, *root);
        if (!items) return SaveFileKind::Other;
        // Null items prove nothing either way, so an array that is empty or holds only nulls
        // counts as creation slots.
        for (const Value& item : *items)
            if (!item.IsNull() && !IsLook(graph, item)) return SaveFileKind::Other;
        return SaveFileKind::CreationSlots;
    }
    return SaveFileKind::Other;
}

std::string_view Describe(SaveFileKind kind) {
    switch (kind) {
        case SaveFileKind::RecordList:
            return "a list of object records";
        case SaveFileKind::TrackPages:
            return "a list of track pages";
        case SaveFileKind::CreationSlots:
            return "an array of looks";
        case SaveFileKind::Other:
            break;
    }
    return "something else";
}

LoadResult<RecordList> RecordListFrom(const Graph& graph) {
    std::optional<std::vector<Value>> entries = RootListEntries(graph);
    // A list holding some records is a damaged room list when the others are not records.
    if (!entries || (!entries->empty() && !Entries(graph, *entries, IsRecord, false)))
        return std::optional<RecordList>();
    // The root exists at this point, since entries were found in it. The reader is a temporary,
    // but the records it made live on through their shared pointers.
    Result<RecordList> records = GraphReader(graph).Records(*RootOf(graph), "");
    if (!records) return records.Err();
    return std::optional<RecordList>(std::move(*records));
}

LoadResult<TrackPages> TrackPagesFrom(const Graph& graph) {
    std::optional<std::vector<Value>> entries = RootListEntries(graph);
    if (!entries || (!entries->empty() && !Entries(graph, *entries, IsList, false)))
        return std::optional<TrackPages>();
    Result<std::span<const Value>> lists = engine::nrbf::ListItems(graph, *RootOf(graph));
    if (!lists) return lists.Err();
    // One reader serves all the pages, so that a record found on two of them becomes one shared
    // object. A reader per page would split it into two that change separately.
    GraphReader reader(graph);
    TrackPages pages;
    for (size_t i = 0; i < lists->size(); ++i) {
        const Value list = (*lists)[i];
        // A null page is dropped and the later ones move up, but messages keep the index from the
        // file: of page, null, page, the last becomes the second page and is still called "page 2"
        // in an error.
        if (list.IsNull()) continue;
        Result<RecordList> page = reader.Records(list, "page " + std::to_string(i) + ": ");
        if (!page) return page.Err();
        pages.push_back(std::move(*page));
    }
    return std::optional<TrackPages>(std::move(pages));
}

LoadResult<CreationSlots> CreationSlotsFrom(const Graph& graph) {
    std::optional<Value> root = RootOf(graph);
    if (!root || !root->IsRef() || !graph.IsArray(root->AsRef()))
        return std::optional<CreationSlots>();
    Result<std::span<const Value>> items = engine::nrbf::ArrayItems(graph, *root);
    if (!items) return items.Err();
    // One look anywhere marks the array as creation slots, and this must be known before the first
    // bad item is judged. A string followed by a look is an error at slot 0; a string alone is
    // merely an array of another kind.
    bool anyLook = false;
    for (const Value& item : *items) anyLook = anyLook || IsLook(graph, item);
    GraphReader reader(graph);
    CreationSlots slots;
    slots.reserve(items->size());
    for (size_t i = 0; i < items->size(); ++i) {
        const Value item = (*items)[i];
        if (item.IsNull()) {
            // Unlike null records, null slots are kept, because a look's index is its slot.
            slots.emplace_back();
            continue;
        }
        const std::string what = "slot " + std::to_string(i);
        if (!IsLook(graph, item)) {
            if (!anyLook) return std::optional<CreationSlots>();  // some other array
            return Error{
                what + " is " + engine::nrbf::DescribeValue(graph, item) + ", not a character look",
                std::nullopt};
        }
        Result<std::shared_ptr<CharacterData>> look = reader.Look(item, what);
        if (!look) return look.Err();
        slots.push_back(std::move(*look));
    }
    return std::optional<CreationSlots>(std::move(slots));
}

// Goes on past bad items where CreationSlotsFrom stops at the first. An array of a good look, a
// null, a string and a look with an unreadable member gives four slots with only the first filled,
// and `unreadable` is 2, as the null was an empty slot to begin with.
std::optional<CreationSlots> ReadableCreationSlots(const Graph& graph, int& unreadable) {
    unreadable = 0;
    std::optional<Value> root = RootOf(graph);
    if (!root || !root->IsRef() || !graph.IsArray(root->AsRef())) return std::nullopt;
    Result<std::span<const Value>> items = engine::nrbf::ArrayItems(graph, *root);
    if (!items) return std::nullopt;
    GraphReader reader(graph);
    CreationSlots slots;
    for (size_t i = 0; i < items->size(); ++i) {
        const Value item = (*items)[i];
        Result<std::shared_ptr<CharacterData>> look =
            IsLook(graph, item) ? reader.Look(item, "slot " + std::to_string(i))
                                : Result<std::shared_ptr<CharacterData>>(nullptr);
        if (!item.IsNull() && (!look || !*look)) ++unreadable;
        slots.push_back(look ? *look : nullptr);
    }
    return slots;
}

Graph RecordListGraph(const RecordList& records) {
    Graph graph;
    graph.SetRoot(GraphWriter(graph).List(records));
    return graph;
}

Graph TrackGraph(const TrackPages& pages) {
    Graph graph;
    // A single writer for all the pages makes a record that stands on several of them one node,
    // the counterpart of the single reader in TrackPagesFrom.
    GraphWriter writer(graph);
    std::vector<Value> lists;
    lists.reserve(pages.size());
    for (const RecordList& page : pages) lists.push_back(Value::Ref(writer.List(page)));
    // The outer list's entries are themselves generic lists, so their type is a system class named
    // after the record type and not a class of the game's library.
    const TypeInfo pageType = TypeInfo::SystemClass(engine::nrbf::ListClassName(RecordType()));
    graph.SetRoot(engine::nrbf::AddList(graph, pageType, std::move(lists)));
    return graph;
}

Graph CreationGraph(const CreationSlots& slots) {
    Graph graph;
    GraphWriter writer(graph);
    std::vector<Value> looks;
    looks.reserve(slots.size());
    // Empty slots are written as nulls, so the array is as long as `slots` and each look keeps its
    // index.
    for (const auto& slot : slots) looks.push_back(writer.Look(slot));
    graph.SetRoot(graph.AddSingleArray(LookType(), std::move(looks)));
    return graph;
}

}  // namespace game
