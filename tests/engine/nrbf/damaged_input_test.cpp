// Damaged, truncated and hostile streams give a clear error at the right byte, never a crash,
// a hang or a huge allocation.
#include <gtest/gtest.h>

#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"
#include "tests/engine/nrbf/room_sample.h"
#include "tests/engine/nrbf/stream_bytes.h"

namespace engine::nrbf {
namespace {

using test::StreamBytes;

// Writes a small room graph to bytes. The tests below cut this stream short, overwrite it or read
// it under tighter limits, so they start from what the writer really produces and not from a
// hand-made stream.
std::vector<std::uint8_t> SmallRoomFile() {
    Result<std::vector<std::uint8_t>> bytes = Write(sample::RoomGraph(sample::MakeRecords(2, 2)));
    EXPECT_TRUE(bytes.Ok());
    return *bytes;
}

// Tells whether a message blames missing bytes. The wording depends on where the cut falls: within
// a record the stream "ends", a string "runs past the end", and a count or length is compared with
// the "bytes left". A new message for short input has to use one of these phrases or be added
// here.
bool SaysTooShort(const std::string& message) {
    return message.find("ends") != std::string::npos ||
           message.find("runs past the end") != std::string::npos ||
           message.find("bytes left") != std::string::npos;
}

TEST(NrbfDamagedInput, EveryTruncationOfARoomFileFailsSayingItIsTooShort) {
    std::vector<std::uint8_t> file = SmallRoomFile();
    // Runs from the empty stream to one byte short of the whole file; the whole file itself is
    // left out because it is not truncated.
    for (std::size_t size = 0; size < file.size(); ++size) {
        SCOPED_TRACE(size);
        Result<Graph> graph = Read(std::span(file).first(size));
        ASSERT_FALSE(graph.Ok());
        EXPECT_TRUE(SaysTooShort(graph.Err().Message)) << graph.Err().Text();
        ASSERT_TRUE(graph.Err().Offset.has_value());
        // The offset may equal the size, which means the reader stopped exactly at the cut, but it
        // cannot lie beyond the bytes it was given.
        EXPECT_LE(*graph.Err().Offset, size);
    }
}

TEST(NrbfDamagedInput, EveryByteOverwrittenGivesAGraphOrAnError) {
    // A small deterministic fuzz pass; the fuzz target goes much further.
    std::vector<std::uint8_t> file = SmallRoomFile();
    for (std::size_t at = 0; at < file.size(); ++at) {
        // The values take in both ends of a byte and the two sides of its high bit, which marks a
        // continued string length and the sign of an integer's top byte.
        for (std::uint8_t value : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
            // A fresh copy keeps one damaged byte per read, so a failure points at a single cause.
            std::vector<std::uint8_t> damaged = file;
            damaged[at] = value;
            Result<Graph> graph = Read(damaged);
            // Success is fine here: a changed byte within a number or a text can still form a
            // valid stream. A failure just has to say something.
            if (!graph.Ok()) EXPECT_FALSE(graph.Err().Message.empty());
        }
    }
}

// A class record "C" of the game library with one member of `type`, ready for its value.
StreamBytes OneMemberClass(BinaryType type) {
    // The member's value starts at byte 45, the offset many cases below expect: 17 bytes of
    // header, 10 of library record, then 13 for the class record's kind, id, name, count and
    // member name, 1 for the type and 4 for the library id. The class record itself starts at byte
    // 27.
    StreamBytes s;
    s.Header()
        .Library(2, "game")
        .Record(RecordType::ClassWithMembersAndTypes)
        .I32(1)
        .Str("C")
        .I32(1)
        .Str("m");
    // The library id follows the type byte at once, so this helper suits types that carry no
    // further details, such as Object and String.
    s.Type(type).I32(2);
    return s;
}

// One broken stream and the error it must give. Message is a part of the expected text, while
// Offset is compared exactly.
struct Damage {
    const char* Name;
    StreamBytes Stream;
    const char* Message;
    std::size_t Offset;
};

// Builds the table of broken streams. Offsets are counted by hand: the header takes 17 bytes, a
// record kind 1, an integer 4, and a short string 1 byte of length plus its text. Changing a
// stream before its faulty spot means counting again.
std::vector<Damage> Damages() {
    std::vector<Damage> d;
    auto add = [&d](const char* name, StreamBytes s, const char* message, std::size_t offset) {
        d.push_back({name, std::move(s), message, offset});
    };
    add("empty", StreamBytes(), "the stream ends inside the header record", 0);
    add("no header", StreamBytes().String(1, "x").End(),
        "does not start with a header record (found BinaryObjectString (6))", 0);
    // The header is spelled out here to change the major version, which stands at byte 9 after the
    // kind byte and two integers.
    add("version 2.0", StreamBytes().U8(0).I32(1).I32(-1).I32(2).I32(0).End(),
        "format version 2.0 is not 1.0", 9);
    // The string record takes 7 bytes, so the stream runs out at 17 + 7 = 24, where the end record
    // was due.
    add("no end record", StreamBytes().Header().String(1, "x"),
        "without an end record (MessageEnd)", 24);
    // Blames byte 1, where the header names its root id, since no later record is at fault.
    add("root never defined", StreamBytes().Header(7).String(1, "x").End(),
        "root object id 7 is never defined", 1);
    add("unknown record kind", StreamBytes().Header().U8(19).End(),
        "unknown record kind 19 cannot stand at the top level", 17);
    add("method call", StreamBytes().Header().U8(21).End(),
        "MethodCall (21) is a remoting call record", 17);
    add("member at the top level", StreamBytes().Header().Ref(1).End(),
        "MemberReference (9) cannot stand at the top level", 17);

    // The count follows the kind, the id and the name, at 17 + 1 + 4 + 2 = 24.
    add("negative member count",
        StreamBytes()
            .Header()
            .Record(RecordType::SystemClassWithMembers)
            .I32(1)
            .Str("C")
            .I32(-3)
            .End(),
        "member count -3 is negative", 24);
    // After the count one byte is left, the end record. Checking the count against it refuses the
    // class before room is made for two thousand million names.
    add("huge member count",
        StreamBytes()
            .Header()
            .Record(RecordType::SystemClassWithMembers)
            .I32(1)
            .Str("C")
            .I32(0x7fffffff)
            .End(),
        "member count 2147483647 is more than the 1 bytes left", 24);
    add("negative array length",
        StreamBytes().Header().Record(RecordType::ArraySingleObject).I32(1).I32(-1).End(),
        "the array length -1 is negative", 22);
    // The values would need 8 bytes apiece, far more than remain. The error points at the start of
    // the record, not at the length.
    add("huge primitive array",
        StreamBytes()
            .Header()
            .Record(RecordType::ArraySinglePrimitive)
            .I32(1)
            .I32(0x10000000)
            .Prim(PrimitiveType::Int64)
            .End(),
        "an array of 268435456 Int64 values is longer than the 1 bytes left", 17);
    // The bytes left cannot expose this length, because a run of five bytes would fill the whole
    // array with nulls. A limit on the total number of elements stops it instead.
    add("huge object array, filled by one null run",
        StreamBytes()
            .Header()
            .Record(RecordType::ArraySingleObject)
            .I32(1)
            .I32(0x7fffffff)
            .Record(RecordType::ObjectNullMultiple)
            .I32(0x7fffffff)
            .End(),
        "arrays hold more than 1048576 elements in all", 17);
    // 65536 * 65536 is 2^32, which wraps to 0 in 32 bits and would pass for an empty array.
    add("rectangular dimensions overflow",
        StreamBytes()
            .Header()
            .Record(RecordType::BinaryArray)
            .I32(1)
            .U8(2)
            .I32(2)
            .I32(65536)
            .I32(65536)
            .Type(BinaryType::Object)
            .End(),
        "dimensions multiply to more than 2^31 - 1 elements", 17);
    // The rank stands at 17 + 1 + 4 + 1 = 23, after the kind, the id and the shape byte.
    add("rank 0", StreamBytes().Header().Record(RecordType::BinaryArray).I32(1).U8(2).I32(0).End(),
        "an array of shape Rectangular cannot have rank 0", 23);
    add("rank 33",
        StreamBytes().Header().Record(RecordType::BinaryArray).I32(1).U8(2).I32(33).End(),
        "cannot have rank 33", 23);
    // The shape limits the rank: two dimensions are fine for a rectangular array but not for a
    // single one.
    add("single array of rank 2",
        StreamBytes().Header().Record(RecordType::BinaryArray).I32(1).U8(0).I32(2).End(),
        "an array of shape Single cannot have rank 2", 23);
    add("unknown array shape",
        StreamBytes().Header().Record(RecordType::BinaryArray).I32(1).U8(6).End(),
        "6 is not an array shape", 22);
    // Lengths are stored seven bits to a byte, lowest first. Four full bytes give 28 bits and the
    // 7 adds three more, which makes the largest length allowed, 2^31 - 1.
    add("string longer than the stream",
        StreamBytes()
            .Header()
            .Record(RecordType::BinaryObjectString)
            .I32(1)
            .Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x07})
            .End(),
        "a string value of 2147483647 bytes runs past the end of the stream (1 bytes left)", 22);
    // Here the fifth byte still has its high bit set and so announces a sixth, more than a 31-bit
    // length can need.
    add("string length of six bytes",
        StreamBytes()
            .Header()
            .Record(RecordType::BinaryObjectString)
            .I32(1)
            .Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01})
            .End(),
        "the length of a string value does not fit in 31 bits", 22);
    // The length is fine, so the error points at the text one byte later. 0xC3 opens a two-byte
    // character, and 0x28 cannot continue it.
    add("string not UTF-8",
        StreamBytes()
            .Header()
            .Record(RecordType::BinaryObjectString)
            .I32(1)
            .U8(2)
            .Bytes({0xC3, 0x28})
            .End(),
        "a string value is not well-formed UTF-8", 23);

    // The array's own fields end at 26, and the error points at the run there. Letting it through
    // would write past the three elements.
    add("null run longer than its array",
        StreamBytes()
            .Header()
            .Record(RecordType::ArraySingleObject)
            .I32(1)
            .I32(3)
            .Record(RecordType::ObjectNullMultiple256)
            .U8(4)
            .End(),
        "a run of 4 nulls does not fit the 3 elements left in its array", 26);
    // An empty run fills nothing, so it is refused as well and not skipped.
    add("null run of none",
        StreamBytes()
            .Header()
            .Record(RecordType::ArraySingleObject)
            .I32(1)
            .I32(3)
            .Record(RecordType::ObjectNullMultiple)
            .I32(0)
            .End(),
        "a run of 0 nulls", 26);
    add("null run as a member",
        OneMemberClass(BinaryType::Object).Record(RecordType::ObjectNullMultiple256).U8(2).End(),
        "ObjectNullMultiple256 (13) cannot stand outside an array", 45);
    // Whether an id is defined is known only at the end of the stream, as references may point
    // forward. The error still gives the place of the reference.
    add("dangling reference", OneMemberClass(BinaryType::Object).Ref(9).End(),
        "reference to object id 9, which the stream never defines", 45);
    add("reference to id 0", OneMemberClass(BinaryType::Object).Ref(0).End(),
        "reference to object id 0, which is not positive", 45);
    // Object 1 is the class instance that holds the member. The id exists, but its kind does not
    // suit a member declared as String.
    add("reference of the wrong kind", OneMemberClass(BinaryType::String).Ref(1).End(),
        "reference to object id 1 (a class instance) where only a string may stand", 45);
    add("class record in a string member",
        OneMemberClass(BinaryType::String)
            .Record(RecordType::SystemClassWithMembers)
            .I32(3)
            .Str("D")
            .I32(0)
            .End(),
        "SystemClassWithMembers (2) stands where only a string may", 45);
    add("primitive in a string member",
        OneMemberClass(BinaryType::String)
            .Record(RecordType::MemberPrimitiveTyped)
            .Prim(PrimitiveType::Int32)
            .I32(1)
            .End(),
        "a primitive value stands where only a string may", 45);
    add("end record inside a class", OneMemberClass(BinaryType::Object).End(),
        "MessageEnd (11) cannot stand where a member or element value is expected", 45);
    add("unknown record kind in a member", OneMemberClass(BinaryType::Object).U8(20).End(),
        "unknown record kind 20 cannot stand where a member", 45);
    // The message names both places: the second definition is the error's offset, and the first is
    // the class record at byte 27.
    add("object id defined twice", OneMemberClass(BinaryType::Object).String(1, "again").End(),
        "object id 1 is defined twice (first at byte 27)", 45);
    add("ClassWithId of an unknown class",
        StreamBytes().Header().Record(RecordType::ClassWithId).I32(1).I32(5).End(),
        "ClassWithId refers to class 5, which no earlier class record defines", 17);
    // Unlike object references, library ids may not point forward. The id stands at 28, after the
    // name and a member count of zero.
    add("library used before it is defined",
        StreamBytes()
            .Header()
            .Record(RecordType::ClassWithMembers)
            .I32(1)
            .Str("C")
            .I32(0)
            .I32(3)
            .End(),
        "library id 3 is used before a library record defines it", 28);
    add("library defined twice", StreamBytes().Header().Library(2, "a").Library(2, "b").End(),
        "library id 2 is defined twice", 24);
    add("library id 0", StreamBytes().Header().Library(0, "a").End(),
        "library id 0 is not positive", 17);

    add("primitive type 4",
        OneMemberClass(BinaryType::Object).Record(RecordType::MemberPrimitiveTyped).U8(4).End(),
        "4 is not a primitive type", 46);
    // The number 18 does mean String among the type codes, but a string has no raw form in a typed
    // primitive record.
    add("primitive type String in a typed record",
        OneMemberClass(BinaryType::Object).Record(RecordType::MemberPrimitiveTyped).U8(18).End(),
        "18 is not a primitive type", 46);
    // The type byte follows the single member name, at 17 + 1 + 4 + 2 + 4 + 2 = 30.
    add("member type kind 8",
        StreamBytes()
            .Header()
            .Record(RecordType::SystemClassWithMembersAndTypes)
            .I32(1)
            .Str("C")
            .I32(1)
            .Str("m")
            .U8(8)
            .End(),
        "8 is not a member type kind", 30);
    // These bytes are the three-byte form of a surrogate, which UTF-8 forbids. The value starts at
    // 47, after the record kind and the primitive type.
    add("bad Char",
        OneMemberClass(BinaryType::Object)
            .Record(RecordType::MemberPrimitiveTyped)
            .Prim(PrimitiveType::Char)
            .Bytes({0xED, 0xA0, 0x80})
            .End(),
        "a Char is not one well-formed UTF-8 character", 47);
    // Decimals are stored as text, so their form has to be checked on reading.
    add("bad Decimal",
        OneMemberClass(BinaryType::Object)
            .Record(RecordType::MemberPrimitiveTyped)
            .Prim(PrimitiveType::Decimal)
            .Str("1.2.3")
            .End(),
        "\"1.2.3\" is not a decimal number", 47);

    StreamBytes deep;
    deep.Header();
    for (int i = 0; i < 100; ++i) {
        // With no member types, the value of "inner" is a record of its own, here the next box.
        // One box takes 1 + 4 + 4 + 4 + 6 = 19 bytes.
        deep.Record(RecordType::SystemClassWithMembers).I32(i + 1).Str("Box").I32(1).Str("inner");
    }
    // The first 64 boxes are accepted and the next one is refused at its first byte, 17 + 64 * 19
    // = 1233. The limit keeps a stream from choosing how deep the reader goes.
    add("deep nesting", deep, "records nest deeper than 64 levels", 17 + 64 * 19);
    return d;
}

TEST(NrbfDamagedInput, EachDamageIsNamedWithItsOffset) {
    for (const Damage& damage : Damages()) {
        SCOPED_TRACE(damage.Name);
        Result<Graph> graph = Read(damage.Stream.Get());
        ASSERT_FALSE(graph.Ok());
        EXPECT_NE(graph.Err().Message.find(damage.Message), std::string::npos)
            << graph.Err().Text();
        // An exact offset lets a maintainer look up the faulty byte in the file, so a right
        // message at the wrong place fails as well.
        EXPECT_EQ(graph.Err().Offset, damage.Offset) << graph.Err().Text();
    }
}

TEST(NrbfDamagedInput, LimitsCanBeTightened) {
    std::vector<std::uint8_t> file = SmallRoomFile();
    // Sets a single limit and leaves the others at their defaults. The message repeats the limit
    // in force, 0 here and 3 below.
    Result<Graph> shallow = Read(file, {.MaxDepth = 0});
    ASSERT_FALSE(shallow.Ok());
    EXPECT_NE(shallow.Err().Message.find("nest deeper than 0"), std::string::npos);
    Result<Graph> few = Read(file, {.MaxRecordElements = 3});
    ASSERT_FALSE(few.Ok());
    EXPECT_NE(few.Err().Message.find("more than 3 elements"), std::string::npos);
}

}  // namespace
}  // namespace engine::nrbf
