// The JSON picture of a save graph, for looking into files.
#include <gtest/gtest.h>

#include <limits>

#include "engine/nrbf/json_dump.h"
#include "tests/engine/nrbf/room_sample.h"

namespace engine::nrbf {
namespace {

// Ids follow the walk from the root: the list is 1, its backing array 2, the record 3 and the
// character data 4. The expected texts are compared whole, so the order of the keys counts too.
TEST(NrbfJsonDump, ListsEachObjectOnceInTheOrderReached) {
    std::vector<sample::Record> records = sample::MakeRecords(1, 1);
    records[0].Character->Tou = "tou";
    // Two slots for one record leave a null at the end of the elements.
    Graph graph = sample::RoomGraph(records, {.Capacity = 2});
    nlohmann::ordered_json json = ToJson(graph);

    EXPECT_EQ(json["root"].dump(), R"({"ref":1})");
    ASSERT_EQ(json["objects"].size(), 4u);
    EXPECT_EQ(
        json["objects"][0].dump(),
        R"({"id":1,"class":"System.Collections.Generic.List`1[[MavuObject+ObjectSaveData, taletown, )"
        R"(Version=1.0.0.0, Culture=neutral, PublicKeyToken=null]]","library":null,)"
        R"("members":{"_items":{"ref":2},"_size":1,"_version":1}})");
    // The delimiter j is needed because the text holds a closing bracket followed by a quote,
    // which would end a plain raw string early.
    EXPECT_EQ(
        json["objects"][1].dump(),
        R"j({"id":2,"array":"Single","element":"Class MavuObject+ObjectSaveData (taletown, )j"
        R"j(Version=1.0.0.0, Culture=neutral, PublicKeyToken=null)","lengths":[2],"elements":[{"ref":3},null]})j");
    EXPECT_EQ(
        json["objects"][2]["members"].dump(),
        R"({"x":-12.5,"y":3.25,"ObjectID":20000,"Attaching":false,"ParentObjectID":0,"ParentBaseID":0,)"
        R"("PrefabID":-50,"LastModifiedTime":1440.0,"My_CharacterData":{"ref":4}})");
    EXPECT_EQ(json["objects"][3]["members"]["ID_tou"], "tou");
}

TEST(NrbfJsonDump, ShowsEveryKindOfValueReadably) {
    Graph graph;
    std::string longText(100, 'a');
    NodeRef longString = graph.AddString(longText);
    // JSON has no numbers for infinity and NaN, so they become strings, and ticks are wrapped in
    // an object that tells a TimeSpan from a DateTime. The Single prints as 1.1, without the extra
    // digits a widening to double would show.
    graph.SetRoot(graph.AddSingleArray(
        TypeInfo::Object(),
        {Value::Single(1.1f), Value::Double(std::numeric_limits<double>::infinity()),
         Value::Single(std::nanf("")), Value::Char(U'\u00e9'), graph.AddDecimal("-0.5"),
         Value::TimeSpan(10), Value::DateTime(20), Value::UInt64(18000000000000000000ull),
         Value::Ref(longString), Value::Ref(longString)}));
    nlohmann::ordered_json json = ToJson(graph);
    EXPECT_EQ(
        json["objects"][0]["elements"].dump(),
        R"([1.1,"Infinity","NaN","é","-0.5",{"TimeSpan":10},{"DateTime":20},18000000000000000000,)"
        R"({"ref":2},{"ref":2}])");
    // The short "tou" above is printed in place, while this string of 100 characters, referred to
    // twice, gets one entry of its own, with its text in full.
    EXPECT_EQ(json["objects"][1].dump(), R"({"id":2,"string":")" + longText + R"("})");
}

TEST(NrbfJsonDump, CyclesAndRepeatedNamesPrintPlainly) {
    Graph graph;
    ClassId cls = graph.AddClass(ClassLayout::Typed(
        "Node", "game",
        {{"next", TypeInfo::Class("Node", "game")}, {"next", TypeInfo::Of(PrimitiveType::Int32)}}));
    // The first node starts with a null link, as the second does not exist yet; the link is set
    // below, once it does.
    NodeRef a = graph.AddInstance(cls, {Value(), Value::Int32(1)});
    NodeRef b = graph.AddInstance(cls, {Value::Ref(a), Value::Int32(2)});
    graph.InstanceAt(a).Members[0] = Value::Ref(b);
    graph.SetRoot(a);
    nlohmann::ordered_json json = ToJson(graph);
    // The two members share a name, and a JSON object would lose one of them, so the second gets
    // "#2".
    EXPECT_EQ(json["objects"][0]["members"].dump(), R"({"next":{"ref":2},"next#2":1})");
    EXPECT_EQ(json["objects"][1]["members"].dump(), R"({"next":{"ref":1},"next#2":2})");
    // A graph without a root gives null and not an empty list of objects.
    EXPECT_TRUE(ToJson(Graph()).is_null());
}

}  // namespace
}  // namespace engine::nrbf
