// Every record kind of object graphs, decoded from streams spelled out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/nrbf/graph_compare.h"
#include "engine/nrbf/instance_reader.h"
#include "engine/nrbf/json_dump.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"
#include "tests/engine/nrbf/stream_bytes.h"

namespace engine::nrbf {
namespace {

using test::StreamBytes;

// The library name that the streams define and that the decoded layouts must give back.
constexpr const char* kLib = "game";

// Member `name` of the root instance.
Value RootMember(const Graph& g, std::string_view name) {
    const Instance& root = g.InstanceAt(*g.Root());
    return root.Members[*g.Layout(root.Class).IndexOf(name)];
}

// Follows a member or element value to its array; the value must be a reference to an array, as in
// the cases below.
const Array& ArrayOf(const Graph& g, Value v) {
    return g.ArrayAt(v.AsRef());
}

// A stream and the check for the graph read from it. The check sees just the first decoding; the
// test itself compares the graph after writing and reading it again.
struct Case {
    const char* Name;
    StreamBytes Stream;
    std::function<void(const Graph&)> Check;
};

// Builds the streams byte by byte, without the writer, so a mistake shared by reader and writer
// cannot hide. In a class record the order is: id, name, member count, member names, type kinds,
// type details, library id, and then the values.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    using P = PrimitiveType;

    {  // ClassWithMembersAndTypes with a member of every primitive kind, stored raw.
        StreamBytes s;
        s.Header()
            .Library(2, kLib)
            .Record(RecordType::ClassWithMembersAndTypes)
            .I32(1)
            .Str("Prims")
            .I32(15);
        // The names, the types below and the values after them must keep the same order, since a
        // value is matched to its member by position alone.
        for (const char* n : {"b", "u8", "c", "d", "f64", "i16", "i32", "i64", "i8", "f32", "ts",
                              "dt", "u16", "u32", "u64"}) {
            s.Str(n);
        }
        // The fifteen type kinds come first as one block, and the fifteen primitive types follow
        // as another; the two are not interleaved.
        for (int i = 0; i < 15; ++i) s.Type(BinaryType::Primitive);
        for (P p :
             {P::Boolean, P::Byte, P::Char, P::Decimal, P::Double, P::Int16, P::Int32, P::Int64,
              P::SByte, P::Single, P::TimeSpan, P::DateTime, P::UInt16, P::UInt32, P::UInt64}) {
            s.Prim(p);
        }
        // The library id closes the class description. The values follow raw, with no record kind
        // in front, because their types are now known.
        s.I32(2);
        // A Char takes as many bytes as its UTF-8 form, two for é, and a Decimal is text with a
        // length, so this part of the record has no fixed size. The trailing zero of "-12.50" has
        // to survive.
        s.U8(1).U8(200).Bytes({0xC3, 0xA9}).Str("-12.50").Le(std::bit_cast<std::uint64_t>(2.5), 8);
        // Negative numbers are given as their two's complement: 0xF9 is 249, and 249 - 256 = -7
        // for the signed byte.
        s.Le(std::uint16_t(-300), 2).I32(-7).Le(std::uint64_t(-9000000000LL), 8).U8(0xF9).F32(1.1f);
        // The TimeSpan counts steps of 100 nanoseconds, so 36000000000 is one hour. The DateTime
        // is expected back with its 64 bits unchanged.
        s.Le(36000000000ULL, 8).Le(0x48d8a5f4ab2c8000ULL, 8).Le(65000, 2).Le(4000000000u, 4);
        // Too large for a signed 64-bit integer, so reading it as one would give a negative
        // number.
        s.Le(18000000000000000000ULL, 8).End();
        cases.push_back(
            {"every primitive kind", s, [](const Graph& g) {
                 InstanceReader r(g, Value::Ref(*g.Root()), "root");
                 EXPECT_TRUE(r.Boolean("b"));
                 EXPECT_EQ(r.Primitive("u8", P::Byte).AsByte(), 200);
                 EXPECT_EQ(r.Primitive("c", P::Char).AsChar(), U'\u00e9');
                 EXPECT_EQ(g.StringAt(r.Primitive("d", P::Decimal).AsDecimalText()), "-12.50");
                 EXPECT_EQ(r.Double("f64"), 2.5);
                 EXPECT_EQ(r.Primitive("i16", P::Int16).AsInt16(), -300);
                 EXPECT_EQ(r.Int32("i32"), -7);
                 EXPECT_EQ(r.Int64("i64"), -9000000000LL);
                 EXPECT_EQ(r.Primitive("i8", P::SByte).AsSByte(), -7);
                 EXPECT_EQ(r.Single("f32"), 1.1f);
                 EXPECT_EQ(r.Primitive("ts", P::TimeSpan).AsTicks(), 36000000000LL);
                 EXPECT_EQ(r.Primitive("dt", P::DateTime).AsTicks(), 0x48d8a5f4ab2c8000LL);
                 EXPECT_EQ(r.Primitive("u16", P::UInt16).AsUInt16(), 65000);
                 EXPECT_EQ(r.Primitive("u32", P::UInt32).AsUInt32(), 4000000000u);
                 EXPECT_EQ(r.Primitive("u64", P::UInt64).AsUInt64(), 18000000000000000000ULL);
                 // Failed reads yield zeros and leave an error behind, so this one check covers
                 // the reads above it.
                 EXPECT_TRUE(r.Ok()) << r.Err().Text();
                 EXPECT_EQ(g.Layout(g.InstanceAt(*g.Root()).Class).Library, kLib);
             }});
    }
    {  // SystemClassWithMembersAndTypes: no library id.
        StreamBytes s;
        s.Header()
            .Record(RecordType::SystemClassWithMembersAndTypes)
            .I32(1)
            .Str("System.Version")
            .I32(2);
        s.Str("_Major").Str("_Minor").Type(BinaryType::Primitive).Type(BinaryType::Primitive);
        // Two type details and then the values 4 and 8. There is no library id between them, which
        // is what sets a system class apart.
        s.Prim(P::Int32).Prim(P::Int32).I32(4).I32(8).End();
        cases.push_back({"system class with member types", s, [](const Graph& g) {
                             const ClassLayout& layout = g.Layout(g.InstanceAt(*g.Root()).Class);
                             EXPECT_TRUE(layout.IsSystem());
                             EXPECT_EQ(layout.Name, "System.Version");
                             EXPECT_EQ(RootMember(g, "_Minor"), Value::Int32(8));
                         }});
    }
    {  // ClassWithMembers: no member types, so every value is a record of its own.
        StreamBytes s;
        s.Header().Library(2, kLib).Record(RecordType::ClassWithMembers).I32(1).Str("Loose").I32(3);
        // The 2 after the names is the library id; no type kinds stand before it.
        s.Str("n").Str("s").Str("o").I32(2);
        // The values bring their own types: a typed primitive takes the kind, the primitive type
        // and two bytes for the Int16, then come a string with id 3 and a null.
        s.Record(RecordType::MemberPrimitiveTyped)
            .Prim(P::Int16)
            .Le(5, 2)
            .String(3, "hi")
            .Null()
            .End();
        cases.push_back({"class without member types", s, [](const Graph& g) {
                             const ClassLayout& layout = g.Layout(g.InstanceAt(*g.Root()).Class);
                             EXPECT_FALSE(layout.HasMemberTypes);
                             EXPECT_EQ(RootMember(g, "n"), Value::Int16(5));
                             EXPECT_EQ(g.StringAt(RootMember(g, "s").AsRef()), "hi");
                             EXPECT_TRUE(RootMember(g, "o").IsNull());
                         }});
    }
    {  // SystemClassWithMembers.
        StreamBytes s;
        s.Header()
            .Record(RecordType::SystemClassWithMembers)
            .I32(1)
            .Str("System.Loose")
            .I32(1)
            .Str("v");
        // A Boolean also needs the typed record here, since the class does not say what "v" holds.
        s.Record(RecordType::MemberPrimitiveTyped).Prim(P::Boolean).U8(1).End();
        cases.push_back({"system class without member types", s, [](const Graph& g) {
                             EXPECT_TRUE(g.Layout(g.InstanceAt(*g.Root()).Class).IsSystem());
                             EXPECT_EQ(RootMember(g, "v"), Value::Boolean(true));
                         }});
    }
    {  // ClassWithId, an inline class record in a member, and a library record just before it.
        StreamBytes s;
        s.Header()
            .Record(RecordType::SystemClassWithMembersAndTypes)
            .I32(1)
            .Str("Pair")
            .I32(2)
            .Str("a")
            .Str("b");
        s.Type(BinaryType::Object).Type(BinaryType::Object);
        // The first member's value starts here. The library record in front defines id 7 for the
        // class that follows and does not count as a value itself.
        s.Library(7, kLib)
            .Record(RecordType::ClassWithMembersAndTypes)
            .I32(2)
            .Str("Point")
            .I32(1)
            .Str("x");
        // The 7 is the library id and the 10 is the value of "x", which completes the first point.
        s.Type(BinaryType::Primitive).Prim(P::Int32).I32(7).I32(10);
        // Reuses the description of the class first seen with object 2: the new object has id 3,
        // and just its value, 20, follows.
        s.Record(RecordType::ClassWithId).I32(3).I32(2).I32(20).End();
        cases.push_back({"ClassWithId and inline class records", s, [](const Graph& g) {
                             const Instance& a = g.InstanceAt(RootMember(g, "a").AsRef());
                             const Instance& b = g.InstanceAt(RootMember(g, "b").AsRef());
                             // Both points share one class entry, so the second record added no
                             // layout of its own.
                             EXPECT_EQ(a.Class, b.Class);
                             EXPECT_EQ(g.Layout(a.Class).Library, kLib);
                             EXPECT_EQ(a.Members[0], Value::Int32(10));
                             EXPECT_EQ(b.Members[0], Value::Int32(20));
                         }});
    }
    {  // An array record inline where a member value is expected.
        StreamBytes s;
        s.Header().Record(RecordType::SystemClassWithMembersAndTypes).I32(1).Str("Bag").I32(1);
        s.Str("items").Type(BinaryType::PrimitiveArray).Prim(P::Byte);
        // The array stands where a reference could have been, with id 2 and length 2. Its bytes 7
        // and 8 follow directly, and the member still ends up as a reference.
        s.Record(RecordType::ArraySinglePrimitive).I32(2).I32(2).Prim(P::Byte).U8(7).U8(8).End();
        cases.push_back({"inline array", s, [](const Graph& g) {
                             EXPECT_EQ(ArrayOf(g, RootMember(g, "items")).Elements[1],
                                       Value::Byte(8));
                         }});
    }
    {  // BinaryObjectString as the root.
        StreamBytes s;
        // The header names 5 as the root id, so the reader has to take the root from there and not
        // assume 1. The text has four characters but six bytes, and the length in front counts
        // bytes.
        s.Header(5).String(5, "grüß").End();
        cases.push_back(
            {"string root", s, [](const Graph& g) { EXPECT_EQ(g.StringAt(*g.Root()), "grüß"); }});
    }
    {  // ArraySinglePrimitive.
        StreamBytes s;
        // Id, length and element type are given once for the array; the three integers after them
        // carry no record kinds.
        s.Header()
            .Record(RecordType::ArraySinglePrimitive)
            .I32(1)
            .I32(3)
            .Prim(P::Int32)
            .I32(1)
            .I32(-2)
            .I32(3)
            .End();
        cases.push_back({"array of primitives", s, [](const Graph& g) {
                             const Array& a = g.ArrayAt(*g.Root());
                             EXPECT_EQ(a.Element, TypeInfo::Of(P::Int32));
                             EXPECT_EQ(a.Elements,
                                       (std::vector<Value>{Value::Int32(1), Value::Int32(-2),
                                                           Value::Int32(3)}));
                         }});
    }
    {  // ArraySingleObject with a typed primitive, a string, a null run, a forward reference.
        StreamBytes s;
        // Six elements are announced, but five records fill them, because the null run stands for
        // two.
        s.Header().Record(RecordType::ArraySingleObject).I32(1).I32(6);
        s.Record(RecordType::MemberPrimitiveTyped)
            .Prim(P::Double)
            .Le(std::bit_cast<std::uint64_t>(0.5), 8);
        // The string is element 1 and the run fills 2 and 3. Reference 3 points forward to an
        // array not read yet, and reference 1 back to the array still being filled.
        s.String(2, "x").Record(RecordType::ObjectNullMultiple256).U8(2).Ref(3).Ref(1);
        // The target of the forward reference is a top-level record after the root, and has no
        // elements.
        s.Record(RecordType::ArraySinglePrimitive).I32(3).I32(0).Prim(P::Byte).End();
        cases.push_back({"array of objects", s, [](const Graph& g) {
                             const Array& a = g.ArrayAt(*g.Root());
                             EXPECT_EQ(a.Elements[0], Value::Double(0.5));
                             EXPECT_EQ(g.StringAt(a.Elements[1].AsRef()), "x");
                             EXPECT_TRUE(a.Elements[2].IsNull() && a.Elements[3].IsNull());
                             EXPECT_TRUE(g.ArrayAt(a.Elements[4].AsRef()).Elements.empty());
                             EXPECT_EQ(a.Elements[5].AsRef(), *g.Root());  // the array holds itself
                         }});
    }
    {  // ArraySingleString: strings, a reference to one already read, an ObjectNullMultiple.
        StreamBytes s;
        s.Header().Record(RecordType::ArraySingleString).I32(1).I32(5).String(2, "a").Ref(2);
        s.Record(RecordType::ObjectNullMultiple).I32(2).String(3, "b").End();
        cases.push_back({"array of strings", s, [](const Graph& g) {
                             const Array& a = g.ArrayAt(*g.Root());
                             EXPECT_EQ(a.Element, TypeInfo::String());
                             // The reference yields the same value as the string it points to, not
                             // a second copy of the text.
                             EXPECT_EQ(a.Elements[0], a.Elements[1]);
                             EXPECT_TRUE(a.Elements[2].IsNull() && a.Elements[3].IsNull());
                             EXPECT_EQ(g.StringAt(a.Elements[4].AsRef()), "b");
                         }});
    }
    {  // BinaryArray, rectangular with raw primitive elements.
        StreamBytes s;
        // After the id come the shape, 2 for rectangular, the rank 2 and one length per dimension.
        // The elements number 2 * 3 = 6.
        s.Header()
            .Record(RecordType::BinaryArray)
            .I32(1)
            .U8(2)
            .I32(2)
            .I32(2)
            .I32(3)
            .Type(BinaryType::Primitive);
        s.Prim(P::Int16);
        // The six values are 0, 10, 20, 30, 40 and 50. They are kept as one flat list in stream
        // order, so index 5 holds 50.
        for (int i = 0; i < 6; ++i) s.Le(std::uint16_t(i * 10), 2);
        s.End();
        cases.push_back({"rectangular array", s, [](const Graph& g) {
                             const Array& a = g.ArrayAt(*g.Root());
                             EXPECT_EQ(a.Shape, ArrayShape::Rectangular);
                             EXPECT_EQ(a.Lengths, (std::vector<std::int32_t>{2, 3}));
                             EXPECT_EQ(a.Elements[5], Value::Int16(50));
                         }});
    }
    {  // BinaryArray, jagged: elements are arrays, here referred to ahead of their records.
        StreamBytes s;
        s.Header()
            .Record(RecordType::BinaryArray)
            .I32(1)
            .U8(1)
            .I32(1)
            .I32(2)
            .Type(BinaryType::PrimitiveArray);
        // The type detail names what the inner arrays hold. The elements themselves are records: a
        // reference to array 2, which follows as a record of its own, and a null.
        s.Prim(P::Int32).Ref(2).Null();
        s.Record(RecordType::ArraySinglePrimitive).I32(2).I32(1).Prim(P::Int32).I32(9).End();
        cases.push_back({"jagged array", s, [](const Graph& g) {
                             const Array& a = g.ArrayAt(*g.Root());
                             EXPECT_EQ(a.Shape, ArrayShape::Jagged);
                             EXPECT_EQ(ArrayOf(g, a.Elements[0]).Elements[0], Value::Int32(9));
                             EXPECT_TRUE(a.Elements[1].IsNull());
                         }});
    }
    {  // BinaryArray, the three offset shapes, and class-typed elements.
        StreamBytes s;
        // The root ties the other four arrays together by forward references, so one stream covers
        // the remaining shapes. Its ids have to match those of the records below.
        s.Header().Record(RecordType::ArraySingleObject).I32(1).I32(4).Ref(2).Ref(3).Ref(4).Ref(5);
        // Offset shapes carry lower bounds after the lengths: here shape 3, rank 1, length 2, and
        // a first index of 10.
        s.Record(RecordType::BinaryArray)
            .I32(2)
            .U8(3)
            .I32(1)
            .I32(2)
            .I32(10)
            .Type(BinaryType::Primitive)
            .Prim(P::Byte);
        s.U8(1).U8(2);
        // With rank 2, both lengths come first and then both bounds. The lengths 1 and 1 leave a
        // single cell, and a bound may be negative.
        s.Record(RecordType::BinaryArray)
            .I32(3)
            .U8(5)
            .I32(2)
            .I32(1)
            .I32(1)
            .I32(-1)
            .I32(4)
            .Type(BinaryType::String);
        s.String(6, "cell");
        // A jagged array with a lower bound of 3; its one element refers back to the root, which
        // closes a cycle.
        s.Record(RecordType::BinaryArray)
            .I32(4)
            .U8(4)
            .I32(1)
            .I32(1)
            .I32(3)
            .Type(BinaryType::ObjectArray)
            .Ref(1);
        // A class-typed element names its class and library, so library 9 must be defined before
        // this record. Shape 0 has no lower bounds.
        s.Library(9, kLib)
            .Record(RecordType::BinaryArray)
            .I32(5)
            .U8(0)
            .I32(1)
            .I32(1)
            .Type(BinaryType::Class);
        // The element type is given although the one element is null, so the class "Thing" needs
        // no instance in the stream.
        s.Str("Thing").I32(9).Null().End();
        cases.push_back({"offset arrays and class elements", s, [](const Graph& g) {
                             const Array& top = g.ArrayAt(*g.Root());
                             const Array& single = ArrayOf(g, top.Elements[0]);
                             EXPECT_EQ(single.Shape, ArrayShape::SingleOffset);
                             EXPECT_EQ(single.LowerBounds, std::vector<std::int32_t>{10});
                             const Array& rect = ArrayOf(g, top.Elements[1]);
                             EXPECT_EQ(rect.Shape, ArrayShape::RectangularOffset);
                             EXPECT_EQ(rect.LowerBounds, (std::vector<std::int32_t>{-1, 4}));
                             EXPECT_EQ(g.StringAt(rect.Elements[0].AsRef()), "cell");
                             const Array& jagged = ArrayOf(g, top.Elements[2]);
                             EXPECT_EQ(jagged.Shape, ArrayShape::JaggedOffset);
                             EXPECT_EQ(jagged.Elements[0].AsRef(), *g.Root());
                             EXPECT_EQ(ArrayOf(g, top.Elements[3]).Element,
                                       TypeInfo::Class("Thing", kLib));
                         }});
    }
    {  // A reference cycle between two instances, with forward references.
        StreamBytes s;
        s.Header()
            .Library(2, kLib)
            .Record(RecordType::ClassWithMembersAndTypes)
            .I32(1)
            .Str("Node")
            .I32(1)
            .Str("next");
        // The member's type detail is a class name with library 2; the second 2 is the library of
        // the class itself. The value then points forward to object 3.
        s.Type(BinaryType::Class).Str("Node").I32(2).I32(2).Ref(3);
        // The class is named by the id of the first object that described it, so the 1 means the
        // class here and the first node in the reference after it.
        s.Record(RecordType::ClassWithId).I32(3).I32(1).Ref(1).End();
        cases.push_back({"reference cycle", s, [](const Graph& g) {
                             NodeRef next = RootMember(g, "next").AsRef();
                             EXPECT_EQ(g.InstanceAt(next).Members[0].AsRef(), *g.Root());
                             // Writing and dumping the cycle terminate too.
                             Result<std::vector<std::uint8_t>> bytes = Write(g);
                             // An ASSERT returns from the lambda, not from the test, and works
                             // here because the lambda returns nothing.
                             ASSERT_TRUE(bytes.Ok());
                             Result<Graph> back = Read(*bytes);
                             ASSERT_TRUE(back.Ok());
                             EXPECT_EQ(GraphDifference(g, *back), std::nullopt);
                             EXPECT_EQ(ToJson(g)["objects"].size(), 2u);
                         }});
    }
    {  // Bytes after the end record are ignored.
        StreamBytes s;
        // Nothing beyond the end record becomes part of the graph, so writing it again drops these
        // five bytes.
        s.Header().String(1, "kept").End().Bytes({0xDE, 0xAD, 0xBE, 0xEF, 0x07});
        cases.push_back({"tail after the end record", s,
                         [](const Graph& g) { EXPECT_EQ(g.StringAt(*g.Root()), "kept"); }});
    }
    return cases;
}

// Runs the cases through reading, their own check, writing and reading again, so the hand-made
// streams exercise the writer as well.
TEST(NrbfReaderRecords, DecodesEveryRecordKind) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.Name);
        Result<Graph> graph = Read(c.Stream.Get());
        // Ends the test at the first stream that cannot be read, as there is no graph to check;
        // the trace above names the case.
        ASSERT_TRUE(graph.Ok()) << graph.Err().Text();
        c.Check(*graph);
        // What was read writes again, and reads back as the same graph.
        Result<std::vector<std::uint8_t>> bytes = Write(*graph);
        ASSERT_TRUE(bytes.Ok()) << bytes.Err().Text();
        Result<Graph> again = Read(*bytes);
        ASSERT_TRUE(again.Ok()) << again.Err().Text();
        // Compares graphs and not bytes, since the writer need not choose the same records as the
        // hand-made stream. No difference is reported as an empty optional.
        EXPECT_EQ(GraphDifference(*graph, *again), std::nullopt);
    }
}

}  // namespace
}  // namespace engine::nrbf
