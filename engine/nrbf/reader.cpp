/*
 * Decodes a stream of binary records into a Graph in one forward pass, followed by a pass that
 * fills in references. Run reads the header and dispatches top-level records. The object readers
 * add a node, note its id with Define and read record-coded contents through ReadSlot, which may
 * come back to ReadObject for a nested object. References to ids wait in pending_ until
 * ResolveReferences, since a target may be defined later than its use. Failures are thrown as
 * DecodeFailure and become an Error in Read.
 */
#include "engine/nrbf/reader.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/nrbf/byte_reader.h"
#include "engine/nrbf/decimal_text.h"
#include "engine/nrbf/record_type.h"
#include "engine/nrbf/slot_rules.h"
#include "engine/nrbf/utf8.h"

namespace engine::nrbf {
namespace {

// An object id with the node it names and where it was defined.
struct Definition {
    std::int32_t Id;
    NodeRef Node;
    // Where the defining record starts; it orders two definitions of one id, so the message can
    // name the earlier and blame the later.
    std::size_t Offset;
};

// A member or element that refers to an object by id, filled in once the whole stream is read.
struct PendingRef {
    // An index and a slot number rather than a pointer, because nodes and their values may move in
    // memory while the graph grows.
    NodeRef Owner;
    std::uint32_t Slot;
    std::int32_t Id;
    // Kept from the time of reading, as the kind of the target may not be known until the stream
    // ends.
    unsigned Contents;  // what the slot may hold (SlotContents)
    std::size_t Offset;
};

// What one slot record stands for: a value, repeated Count times (null runs).
struct SlotValue {
    Value Held;
    // At least 1 in every case, so ReadElementRecords moves forward with each record.
    std::uint32_t Count = 1;
};

class Decoder {
public:
    // The element budget starts full and is drawn down over the whole stream, not per array. As
    // for the reserve below, 3200 bytes make room for 104 nodes, and from about 2 MB on the cap of
    // 65536 applies.
    Decoder(std::span<const std::uint8_t> bytes, const ReaderLimits& limits)
        : in_(bytes), limits_(limits), elementsLeft_(limits.MaxRecordElements) {
        // A room file holds about one node per 40 bytes; the cap keeps huge inputs from
        // reserving more than they turn out to need.
        graph_.Reserve(std::min<std::size_t>(bytes.size() / 32 + 4, 1u << 16));
    }

    // Call this once per Decoder, since the graph is moved out at the end.
    Graph Run() {
        std::int32_t rootId = ReadHeader();
        for (;;) {
            std::size_t start = in_.Offset();
            if (in_.Left() == 0)
                ByteReader::Fail(start, "the stream ends without an end record (MessageEnd)");
            std::uint8_t code = in_.U8("a record type");
            // Reading stops here; bytes after the end record are not looked at.
            if (code == std::uint8_t(RecordType::MessageEnd)) break;
            if (code == std::uint8_t(RecordType::BinaryLibrary)) {
                ReadLibrary(start);
            } else if (DefinesObject(code)) {
                ReadObject(code, start, 1);
            } else {
                RefuseRecord(code, start, "at the top level of the stream");
            }
        }
        // This also sorts definitions_, which Find needs for its binary search, so the root can be
        // looked up only afterwards.
        ResolveReferences();
        std::optional<NodeRef> root = Find(rootId);
        // The root may be a node of any kind. The offset is 1 because the root id follows the
        // one-byte type of the header record.
        if (!root)
            ByteReader::Fail(1,
                             "the root object id " + std::to_string(rootId) + " is never defined");
        graph_.SetRoot(*root);
        return std::move(graph_);
    }

private:
    std::int32_t ReadHeader() {
        std::uint8_t code = in_.U8("the header record");
        if (code != std::uint8_t(RecordType::SerializedStreamHeader)) {
            ByteReader::Fail(0, "the stream does not start with a header record (found " +
                                    RecordName(code) + ")");
        }
        std::int32_t rootId = in_.I32("the header record");
        in_.I32("the header record");  // header id: only remoting messages use it
        // Taken before both numbers are read, so a version error points at the major number.
        std::size_t versionAt = in_.Offset();
        std::int32_t major = in_.I32("the header record");
        std::int32_t minor = in_.I32("the header record");
        if (major != 1 || minor != 0) {
            ByteReader::Fail(versionAt, "format version " + std::to_string(major) + "." +
                                            std::to_string(minor) + " is not 1.0");
        }
        return rootId;
    }

    // ReadObject and ContentOfRecord treat codes they don't list as class records, so callers must
    // ask here first. A new object record has to be added to this list as well as to those two.
    static bool DefinesObject(std::uint8_t code) {
        switch (RecordType(code)) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                return true;
            default:
                return false;
        }
    }

    // What kind of node an object record makes.
    static unsigned ContentOfRecord(std::uint8_t code) {
        switch (RecordType(code)) {
            case RecordType::BinaryObjectString:
                return kHoldsString;
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                return kHoldsArray;
            default:
                return kHoldsInstance;
        }
    }

    [[noreturn]] static void RefuseRecord(std::uint8_t code, std::size_t start, const char* where) {
        RecordType type = RecordType(code);
        // These two get their own message, because they belong to another use of the format and
        // are not merely out of place.
        if (type == RecordType::MethodCall || type == RecordType::MethodReturn) {
            ByteReader::Fail(
                start,
                RecordName(code) + " is a remoting call record, not part of a saved object graph");
        }
        ByteReader::Fail(start, RecordName(code) + " cannot stand " + where);
    }

    void ReadLibrary(std::size_t start) {
        std::int32_t id = in_.I32("a library record");
        std::string_view name = in_.LengthPrefixed("a library name");
        if (id <= 0)
            ByteReader::Fail(start, "library id " + std::to_string(id) + " is not positive");
        if (name.empty())
            ByteReader::Fail(start, "library " + std::to_string(id) + " has an empty name");
        // emplace leaves an existing entry alone and returns false, which is how a repeated id is
        // noticed.
        if (!libraries_.emplace(id, std::string(name)).second) {
            ByteReader::Fail(start, "library id " + std::to_string(id) + " is defined twice");
        }
    }

    // A library must be defined earlier in the stream than its first use; unlike object
    // references, this is not put off to the end. `at` is the offset of the id itself, for the
    // message.
    const std::string& Library(std::int32_t id, std::size_t at) {
        auto found = libraries_.find(id);
        if (found == libraries_.end()) {
            ByteReader::Fail(at, "library id " + std::to_string(id) +
                                     " is used before a library record defines it");
        }
        return found->second;
    }

    // Reads the object record whose type byte `code` stood at `start`.
    NodeRef ReadObject(std::uint8_t code, std::size_t start, int depth) {
        // A top-level record has depth 1, and ReadSlot adds one for each object nested in it. With
        // a limit of 2, an object may hold another directly, but a third level is refused. This
        // bounds the recursion and so the stack.
        if (depth > limits_.MaxDepth) {
            ByteReader::Fail(
                start, "records nest deeper than " + std::to_string(limits_.MaxDepth) + " levels");
        }
        switch (RecordType(code)) {
            case RecordType::BinaryObjectString:
                return ReadString(start);
            case RecordType::ClassWithId:
                return ReadClassWithId(start, depth);
            case RecordType::BinaryArray:
                return ReadBinaryArray(start, depth);
            case RecordType::ArraySinglePrimitive:
                return ReadArraySinglePrimitive(start);
            case RecordType::ArraySingleObject:
                return ReadArraySingle(start, TypeInfo::Object(), depth);
            case RecordType::ArraySingleString:
                return ReadArraySingle(start, TypeInfo::String(), depth);
            // What remains are the four class records that carry their own layout, provided
            // DefinesObject accepted the code.
            default:
                return ReadClassRecord(RecordType(code), start, depth);
        }
    }

    // Does not check for repeated ids. That is left to ResolveReferences, where sorting brings
    // equal ids together.
    void Define(std::int32_t id, NodeRef node, std::size_t start) {
        definitions_.push_back({id, node, start});
    }

    NodeRef ReadString(std::size_t start) {
        std::int32_t id = in_.I32("a string record");
        NodeRef node = graph_.AddString(std::string(in_.LengthPrefixed("a string value")));
        Define(id, node, start);
        return node;
    }

    PrimitiveType ReadPrimitiveType(const char* what) {
        std::size_t at = in_.Offset();
        std::uint8_t code = in_.U8(what);
        if (!IsPrimitiveType(code)) {
            ByteReader::Fail(at,
                             std::to_string(code) + " is not a primitive type (in " + what + ")");
        }
        return PrimitiveType(code);
    }

    BinaryType ReadBinaryType(const char* what) {
        std::size_t at = in_.Offset();
        std::uint8_t code = in_.U8(what);
        if (!IsBinaryType(code))
            ByteReader::Fail(at, std::to_string(code) + " is not a member type kind");
        return BinaryType(code);
    }

    // The extra type information a kind of member type carries.
    TypeInfo ReadTypeDetail(BinaryType kind) {
        TypeInfo type;
        type.Kind = kind;
        switch (kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                type.Primitive = ReadPrimitiveType("a member type");
                break;
            case BinaryType::SystemClass:
                type.ClassName = in_.LengthPrefixed("a member class name");
                break;
            case BinaryType::Class: {
                type.ClassName = in_.LengthPrefixed("a member class name");
                // The offset is taken in a statement of its own because C++ does not fix the order
                // in which arguments are evaluated: inside the call, it might be taken after the
                // id was read.
                std::size_t at = in_.Offset();
                type.Library = Library(in_.I32("a member class library id"), at);
                break;
            }
            default:
                break;
        }
        return type;
    }

    NodeRef ReadClassRecord(RecordType type, std::size_t start, int depth) {
        bool withTypes = type == RecordType::ClassWithMembersAndTypes ||
                         type == RecordType::SystemClassWithMembersAndTypes;
        bool system = type == RecordType::SystemClassWithMembers ||
                      type == RecordType::SystemClassWithMembersAndTypes;
        // Fields are read strictly in stream order: id, name, member count, member names, types if
        // present, library id if present, and then the values.
        std::int32_t id = in_.I32("a class record");
        ClassLayout layout;
        layout.Name = in_.LengthPrefixed("a class name");
        std::size_t countAt = in_.Offset();
        std::int32_t count = in_.I32("a member count");
        if (count < 0)
            ByteReader::Fail(countAt, "member count " + std::to_string(count) + " is negative");
        // Each name needs at least one byte for its length, so a count above the bytes left cannot
        // be right. Checking before the reserve keeps a few bytes from asking for room for two
        // billion names.
        if (std::size_t(count) > in_.Left()) {
            ByteReader::Fail(countAt, "member count " + std::to_string(count) +
                                          " is more than the " + std::to_string(in_.Left()) +
                                          " bytes left");
        }
        layout.MemberNames.reserve(std::size_t(count));
        for (std::int32_t i = 0; i < count; ++i) {
            layout.MemberNames.emplace_back(in_.LengthPrefixed("a member name"));
        }
        layout.HasMemberTypes = withTypes;
        if (withTypes) {
            // The stream holds all the kinds first and the details after them, so two loops are
            // needed. For members of types Int32, String and Int64 it has three kind bytes and
            // then two primitive type bytes, as String has no detail.
            std::vector<BinaryType> kinds;
            kinds.reserve(std::size_t(count));
            for (std::int32_t i = 0; i < count; ++i)
                kinds.push_back(ReadBinaryType("the member types"));
            layout.MemberTypes.reserve(std::size_t(count));
            for (BinaryType kind : kinds) layout.MemberTypes.push_back(ReadTypeDetail(kind));
        }
        if (!system) {
            std::size_t at = in_.Offset();
            layout.Library = Library(in_.I32("a class library id"), at);
        }
        ClassId cls = graph_.AddClass(std::move(layout));
        // Registered before the values are read, so that a nested ClassWithId can already use this
        // layout, as when a list entry's first member is another entry. AddClass may return the
        // same ClassId for two records, but each record id gets its own entry here.
        if (!classRecords_.emplace(id, cls).second) {
            ByteReader::Fail(start, "class record id " + std::to_string(id) + " is defined twice");
        }
        return ReadInstance(id, cls, start, depth);
    }

    NodeRef ReadClassWithId(std::size_t start, int depth) {
        std::int32_t id = in_.I32("a ClassWithId record");
        std::int32_t metadataId = in_.I32("a ClassWithId record");
        // The metadata id is the object id of an earlier class record, not a ClassId. It must
        // already have been read, because the layout decides how the bytes that follow are parsed.
        auto found = classRecords_.find(metadataId);
        if (found == classRecords_.end()) {
            ByteReader::Fail(start, "ClassWithId refers to class " + std::to_string(metadataId) +
                                        ", which no earlier class record defines");
        }
        return ReadInstance(id, found->second, start, depth);
    }

    NodeRef ReadInstance(std::int32_t id, ClassId cls, std::size_t start, int depth) {
        std::size_t count = graph_.Layout(cls).MemberNames.size();
        // The node is added with null members and defined before they are read, so a reference
        // found among them has an owner to record. Members whose references are still pending stay
        // null until the end.
        NodeRef node = graph_.AddInstance(cls, std::vector<Value>(count));
        Define(id, node, start);
        // Nested records and decimals add nodes and layouts, which may move these two.
        const ClassLayout* layout = &graph_.Layout(cls);
        Value* members = graph_.InstanceAt(node).Members.data();
        for (std::size_t i = 0; i < count; ++i) {
            const TypeInfo* type = layout->HasMemberTypes ? &layout->MemberTypes[i] : nullptr;
            // Raw primitives other than Decimal add nothing to the graph, so both pointers stay
            // valid and need no refresh. These values have no record byte in front of them.
            if (type != nullptr && type->Kind == BinaryType::Primitive &&
                type->Primitive != PrimitiveType::Decimal) {
                members[i] = ReadRaw(type->Primitive);
                continue;
            }
            // A Decimal is raw too but adds a string node, so it takes this path. Members without
            // a known type, or with a type that is not primitive, are read as records. The 0 says
            // that a null run may not stand here.
            Value value = type != nullptr && type->Kind == BinaryType::Primitive
                              ? ReadRaw(type->Primitive)
                              : ReadSlot(SlotContents(type), 0, node, std::uint32_t(i), depth).Held;
            // Both are fetched again before the store, because the read may have reallocated the
            // nodes or the layouts; the old pointers would then lead to freed memory.
            layout = &graph_.Layout(cls);
            members = graph_.InstanceAt(node).Members.data();
            members[i] = value;
        }
        return node;
    }

    // Takes `count` elements of records from the budget for all arrays.
    void SpendElements(std::uint32_t count, std::size_t start) {
        // Compared before subtracting, since the unsigned counter would wrap around. With 1000
        // elements left, an array of 600 leaves 400, and a second one of 600 is refused. Arrays of
        // records need this budget because a short null run can stand for very many elements, so
        // the bytes left set no bound.
        if (count > elementsLeft_) {
            ByteReader::Fail(start, "arrays hold more than " +
                                        std::to_string(limits_.MaxRecordElements) +
                                        " elements in all");
        }
        elementsLeft_ -= count;
    }

    // Checks that `count` raw primitives of `type` can fit in the bytes left.
    void CheckRawFits(std::uint32_t count, PrimitiveType type, std::size_t start) {
        // Multiplied in 64 bits because a 32-bit product could wrap and pass: 2^30 values of 8
        // bytes make 2^33. The size is a minimum, so types of varying length may still run out of
        // bytes while being read.
        if (std::uint64_t(count) * std::uint64_t(MinEncodedSize(type)) > in_.Left()) {
            ByteReader::Fail(start, "an array of " + std::to_string(count) + " " +
                                        std::string(Name(type)) + " values is longer than the " +
                                        std::to_string(in_.Left()) + " bytes left");
        }
    }

    // The result is never negative, so callers may cast it to an unsigned type without changing
    // it.
    std::int32_t ReadLength(const char* what) {
        std::size_t at = in_.Offset();
        std::int32_t length = in_.I32(what);
        if (length < 0)
            ByteReader::Fail(at, std::string(what) + " " + std::to_string(length) + " is negative");
        return length;
    }

    NodeRef ReadArraySinglePrimitive(std::size_t start) {
        std::int32_t id = in_.I32("an array record");
        std::int32_t length = ReadLength("the array length");
        PrimitiveType type = ReadPrimitiveType("the array element type");
        // Must come before the reserve, which would otherwise ask for memory on the strength of
        // the length alone.
        CheckRawFits(std::uint32_t(length), type, start);
        // The array is filled outside the graph and added when complete, so Decimal elements may
        // add their string nodes in the meantime without disturbing it.
        Array array{ArrayShape::Single, {length}, {}, TypeInfo::Of(type), {}};
        array.Elements.reserve(std::size_t(length));
        for (std::int32_t i = 0; i < length; ++i) array.Elements.push_back(ReadRaw(type));
        NodeRef node = graph_.AddArray(std::move(array));
        Define(id, node, start);
        return node;
    }

    NodeRef ReadArraySingle(std::size_t start, TypeInfo element, int depth) {
        std::int32_t id = in_.I32("an array record");
        std::int32_t length = ReadLength("the array length");
        // Spent before the vector below is allocated, so the budget also limits memory.
        SpendElements(std::uint32_t(length), start);
        NodeRef node = graph_.AddArray(Array{ArrayShape::Single,
                                             {length},
                                             {},
                                             std::move(element),
                                             std::vector<Value>(std::size_t(length))});
        // As with instances, the array exists and has its id before its elements are read, so
        // pending references can name it as their owner.
        Define(id, node, start);
        ReadElementRecords(node, std::uint32_t(length), depth);
        return node;
    }

    NodeRef ReadBinaryArray(std::size_t start, int depth) {
        std::int32_t id = in_.I32("an array record");
        std::size_t shapeAt = in_.Offset();
        std::uint8_t shapeCode = in_.U8("the array shape");
        if (!IsArrayShape(shapeCode))
            ByteReader::Fail(shapeAt, std::to_string(shapeCode) + " is not an array shape");
        ArrayShape shape = ArrayShape(shapeCode);
        std::size_t rankAt = in_.Offset();
        std::int32_t rank = in_.I32("the array rank");
        // The single and jagged shapes have one dimension; a jagged array's inner arrays are
        // elements of their own.
        bool oneDimension =
            shape != ArrayShape::Rectangular && shape != ArrayShape::RectangularOffset;
        if (rank < 1 || rank > 32 || (oneDimension && rank != 1)) {
            ByteReader::Fail(rankAt, "an array of shape " + std::string(Name(shape)) +
                                         " cannot have rank " + std::to_string(rank));
        }
        Array array;
        array.Shape = shape;
        for (std::int32_t i = 0; i < rank; ++i)
            array.Lengths.push_back(ReadLength("an array dimension"));
        if (HasLowerBounds(shape)) {
            for (std::int32_t i = 0; i < rank; ++i)
                array.LowerBounds.push_back(in_.I32("an array lower bound"));
        }
        // The kind has to be read before its detail, and nesting the calls ensures that order.
        array.Element = ReadTypeDetail(ReadBinaryType("the array element type"));
        // Lengths of 3 and 4 give 12 elements, kept in one flat vector. A product that does not
        // fit comes back as none, and this must be known before anything is allocated from it.
        std::optional<std::uint32_t> count = ElementCount(array.Lengths);
        if (!count)
            ByteReader::Fail(start,
                             "the array's dimensions multiply to more than 2^31 - 1 elements");
        // Primitive elements stand as bare values that can be checked against the bytes left.
        // Others have a record each or share a null run, so they draw on the budget and start out
        // null.
        bool raw = array.Element.Kind == BinaryType::Primitive;
        if (raw) {
            CheckRawFits(*count, array.Element.Primitive, start);
            array.Elements.reserve(*count);
            for (std::uint32_t i = 0; i < *count; ++i)
                array.Elements.push_back(ReadRaw(array.Element.Primitive));
        } else {
            SpendElements(*count, start);
            array.Elements.resize(*count);
        }
        // Has to be worked out before the next line moves the array, and its element type with it,
        // into the graph.
        unsigned contents = SlotContents(&array.Element);
        NodeRef node = graph_.AddArray(std::move(array));
        Define(id, node, start);
        if (!raw) ReadElementRecords(node, *count, depth, contents);
        return node;
    }

    void ReadElementRecords(NodeRef node, std::uint32_t count, int depth) {
        ReadElementRecords(node, count, depth, SlotContents(&graph_.ArrayAt(node).Element));
    }

    void ReadElementRecords(NodeRef node, std::uint32_t count, int depth, unsigned contents) {
        std::uint32_t i = 0;
        // With a count of 5, one value record moves to 1, a run of three nulls moves to 4 and one
        // more record ends the loop. ReadSlot refuses a run longer than the elements left, so `i`
        // lands exactly on `count`.
        while (i < count) {
            SlotValue slot = ReadSlot(contents, count - i, node, i, depth);
            // The array is looked up anew for each store, since reading the slot may have added
            // nodes and moved it. Nulls are skipped because the elements already start as null.
            if (!slot.Held.IsNull()) graph_.ArrayAt(node).Elements[i] = slot.Held;
            i += slot.Count;
        }
    }

    // Reads the record of one member or element. `runRoom` is how many array elements are
    // left for a null run; 0 for a member, where runs may not stand.
    SlotValue ReadSlot(unsigned contents, std::uint32_t runRoom, NodeRef owner, std::uint32_t slot,
                       int depth) {
        // Repeats only for library records, which may stand in front of a value and give none
        // themselves.
        for (;;) {
            std::size_t start = in_.Offset();
            std::uint8_t code = in_.U8("a member or element record");
            switch (RecordType(code)) {
                case RecordType::BinaryLibrary:
                    ReadLibrary(start);
                    continue;
                case RecordType::ObjectNull:
                    return {};
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    if (runRoom == 0)
                        ByteReader::Fail(start,
                                         RecordName(code) + " cannot stand outside an array");
                    // A 64-bit variable holds both the one-byte and the signed four-byte count, so
                    // a negative run is caught below rather than turning into a large unsigned
                    // number.
                    std::int64_t run = RecordType(code) == RecordType::ObjectNullMultiple256
                                           ? in_.U8("a null run")
                                           : in_.I32("a null run");
                    if (run < 1 || run > runRoom) {
                        ByteReader::Fail(
                            start, "a run of " + std::to_string(run) + " nulls does not fit the " +
                                       std::to_string(runRoom) + " elements left in its array");
                    }
                    return {Value(), std::uint32_t(run)};
                }
                case RecordType::MemberReference: {
                    std::int32_t id = in_.I32("a member reference");
                    if (id <= 0)
                        ByteReader::Fail(start, "reference to object id " + std::to_string(id) +
                                                    ", which is not positive");
                    // Whether the target exists and suits the slot is checked once all objects are
                    // known. Until then the slot is left null.
                    pending_.push_back({owner, slot, id, contents, start});
                    return {};
                }
                case RecordType::MemberPrimitiveTyped: {
                    // The record itself shows that its content is a primitive, so the slot can be
                    // checked at once, without waiting for the end as a reference does.
                    if ((contents & kHoldsPrimitive) == 0) {
                        ByteReader::Fail(start, "a primitive value stands where only " +
                                                    DescribeContents(contents) + " may");
                    }
                    return {ReadRaw(ReadPrimitiveType("a typed primitive"))};
                }
                default:
                    break;
            }
            // Must come before the content check, because ContentOfRecord would take an unknown
            // code for an instance.
            if (!DefinesObject(code))
                RefuseRecord(code, start, "where a member or element value is expected");
            if ((contents & ContentOfRecord(code)) == 0) {
                ByteReader::Fail(start, RecordName(code) + " stands where only " +
                                            DescribeContents(contents) + " may");
            }
            // The kind was checked before reading the object, so a misplaced record fails at its
            // own start and none of its contents are decoded.
            return {Value::Ref(ReadObject(code, start, depth + 1))};
        }
    }

    // Reads a value that has no record byte in front of it. Signed types are read as unsigned ones
    // of the same width and converted, which keeps their bits.
    Value ReadRaw(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Boolean:
                return Value::Boolean(in_.U8("a Boolean") != 0);
            case PrimitiveType::Byte:
                return Value::Byte(in_.U8("a Byte"));
            case PrimitiveType::SByte:
                return Value::SByte(std::int8_t(in_.U8("an SByte")));
            case PrimitiveType::Char: {
                // Checked first so that the decoder is not handed an empty range. A Char takes as
                // many bytes as its UTF-8 form, and these are skipped once the decoder has
                // reported the length.
                if (in_.Left() == 0)
                    ByteReader::Fail(in_.Offset(), "the stream ends inside a Char");
                char32_t c;
                std::size_t length = DecodeUtf8Char(in_.Here(), in_.Left(), c);
                if (length == 0)
                    ByteReader::Fail(in_.Offset(), "a Char is not one well-formed UTF-8 character");
                in_.Skip(length);
                return Value::Char(c);
            }
            // The one case here that changes the graph: the digits become a string node.
            // References and pointers into the graph do not outlast it, so callers must fetch them
            // again.
            case PrimitiveType::Decimal: {
                std::size_t at = in_.Offset();
                std::string_view text = in_.LengthPrefixed("a Decimal");
                if (!IsDecimalText(text))
                    ByteReader::Fail(at, "\"" + std::string(text) + "\" is not a decimal number");
                return graph_.AddDecimal(std::string(text));
            }
            case PrimitiveType::Int16:
                return Value::Int16(std::int16_t(in_.U16("an Int16")));
            case PrimitiveType::UInt16:
                return Value::UInt16(in_.U16("a UInt16"));
            case PrimitiveType::Int32:
                return Value::Int32(in_.I32("an Int32"));
            case PrimitiveType::UInt32:
                return Value::UInt32(in_.U32("a UInt32"));
            case PrimitiveType::Single:
                return Value::Single(std::bit_cast<float>(in_.U32("a Single")));
            case PrimitiveType::Int64:
                return Value::Int64(std::int64_t(in_.U64("an Int64")));
            case PrimitiveType::UInt64:
                return Value::UInt64(in_.U64("a UInt64"));
            case PrimitiveType::Double:
                return Value::Double(std::bit_cast<double>(in_.U64("a Double")));
            case PrimitiveType::TimeSpan:
                return Value::TimeSpan(std::int64_t(in_.U64("a TimeSpan")));
            case PrimitiveType::DateTime:
                return Value::DateTime(std::int64_t(in_.U64("a DateTime")));
        }
        // Reached only if `type` is none of the listed values; callers check type bytes with
        // IsPrimitiveType before they get here.
        ByteReader::Fail(in_.Offset(), "unknown primitive type");
    }

    // A binary search by id, valid only after ResolveReferences has sorted the definitions.
    std::optional<NodeRef> Find(std::int32_t id) const {
        auto found =
            std::lower_bound(definitions_.begin(), definitions_.end(), id,
                             [](const Definition& d, std::int32_t key) { return d.Id < key; });
        if (found == definitions_.end() || found->Id != id) return std::nullopt;
        return found->Node;
    }

    void ResolveReferences() {
        std::sort(definitions_.begin(), definitions_.end(),
                  [](const Definition& a, const Definition& b) {
                      // Equal ids are ordered by offset because std::sort may otherwise leave them
                      // either way round, and the error below should fall on the later record.
                      return a.Id != b.Id ? a.Id < b.Id : a.Offset < b.Offset;
                  });
        // After sorting, equal ids are neighbours, so comparing each entry with the one before
        // finds every repeat.
        for (std::size_t i = 1; i < definitions_.size(); ++i) {
            if (definitions_[i].Id == definitions_[i - 1].Id) {
                ByteReader::Fail(definitions_[i].Offset,
                                 "object id " + std::to_string(definitions_[i].Id) +
                                     " is defined twice (first at byte " +
                                     std::to_string(definitions_[i - 1].Offset) + ")");
            }
        }
        for (const PendingRef& ref : pending_) {
            std::optional<NodeRef> target = Find(ref.Id);
            if (!target) {
                ByteReader::Fail(ref.Offset, "reference to object id " + std::to_string(ref.Id) +
                                                 ", which the stream never defines");
            }
            unsigned content = ContentOf(graph_.At(*target));
            // Holds a reference to the same rule as an object written in place: a slot declared as
            // a string, say, cannot be given an array through its id.
            if ((ref.Contents & content) == 0) {
                ByteReader::Fail(ref.Offset, "reference to object id " + std::to_string(ref.Id) +
                                                 " (" + DescribeContents(content) +
                                                 ") where only " + DescribeContents(ref.Contents) +
                                                 " may stand");
            }
            // No nodes are added in this loop, so the reference holds until the store. The owner
            // is an instance or an array, since only their readers call ReadSlot, and the slot was
            // below its size when recorded.
            Node& owner = graph_.At(ref.Owner);
            if (auto* instance = std::get_if<Instance>(&owner)) {
                instance->Members[ref.Slot] = Value::Ref(*target);
            } else {
                std::get<Array>(owner).Elements[ref.Slot] = Value::Ref(*target);
            }
        }
    }

    ByteReader in_;
    ReaderLimits limits_;
    // Elements that arrays of records may still take, over the whole stream.
    std::uint32_t elementsLeft_;
    Graph graph_;
    std::map<std::int32_t, std::string> libraries_;
    std::map<std::int32_t, ClassId> classRecords_;  // class record id -> its layout
    // In the order of reading until ResolveReferences sorts them by id.
    std::vector<Definition> definitions_;
    std::vector<PendingRef> pending_;
};

}  // namespace

// Only DecodeFailure is turned into an Error; other exceptions, such as std::bad_alloc, pass on to
// the caller. It is caught by non-const reference so that its message can be moved out. A graph
// left half built by a failure goes away with the Decoder.
Result<Graph> Read(std::span<const std::uint8_t> bytes, const ReaderLimits& limits) {
    try {
        return Decoder(bytes, limits).Run();
    } catch (DecodeFailure& failure) {
        return Error{std::move(failure.Message), failure.Offset};
    }
}

}  // namespace engine::nrbf
