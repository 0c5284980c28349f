// Writing live trees back as templates (what the authoring tool saves) and records as JSON.
#include "engine/content/template_writer.h"

#include <gtest/gtest.h>

#include "content_test_support.h"
#include "engine/content/layer_names.h"

namespace engine::test {
namespace {

// Layer names are shared static state, so a name left on layer 31 would leak into later tests. The
// member initialiser reads the old name before the constructor body replaces it, and the
// destructor puts it back.
struct TemplateWriter : ContentTest {
    // Layer 31 under a test name, given back afterwards.
    std::string savedLayerName = LayerNames::NameOf(31);
    TemplateWriter() { LayerNames::Define("ContentTestLayer", 31); }
    ~TemplateWriter() override { LayerNames::Define(savedLayerName, 31); }
};

// A round trip: build a tree from files, write it out, build a second tree from that output and
// write it again. Both written forms must be equal.
TEST_F(TemplateWriter, WrittenTreeBuildsTheSameTree) {
    files.Write("Prefabs2/2.json", R"({"name": "Seat", "layer": "ContentTestLayer",
        "components": [{"type": "TestBase", "fields": {"BaseSpeed": 2}}]})");
    files.Write("Prefabs2/1.json", R"({"name": "Chair", "position": [1, 2, 50], "rotation": 30,
        "scale": [-1, 1], "keep": true,
        "components": [
            {"type": "TestMover", "enabled": false, "fields": {"Speed": 3, "Mode": "Instant"}},
            {"type": "TestKinds", "fields": {"Target": "Legs/Left", "AnyBase": "Seat:TestBase",
                "Targets": [".", "Seat"], "Saves": [{"x": 1}], "Tint": "#FF8000",
                "Shared": {"ObjectID": 3}, "Prefab": "Prefabs2/2"}}],
        "children": [
            {"template": "Prefabs2/2"},
            {"name": "Legs", "active": false, "rotation": [0, 0.6, 0, 0.8],
             "children": [{"name": "Left", "layer": 2}]}]})");
    Node* chair = library.Instantiate(world, "Prefabs2/1");
    ASSERT_NE(chair, nullptr);
    const Json written = WriteTemplate(*chair);
    // These spot checks are needed because the comparison below would still pass if the writer
    // dropped the same value both times.
    EXPECT_EQ(written["children"][0]["layer"], "ContentTestLayer");
    EXPECT_EQ(written["children"][1]["active"], false);
    EXPECT_EQ(written["components"][0]["enabled"], false);
    EXPECT_EQ(written["keep"], true);

    files.Write("Prefabs2/90.json", written.dump(2));
    ContentErrors errors;
    Node* copy = library.Instantiate(world, "Prefabs2/90", nullptr, &errors);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(errors.Empty()) << errors.Text();
    EXPECT_EQ(WriteTemplate(*copy), written);
    // The first chair still lives in the same world, so this checks that the copied reference
    // points into the copy's own tree and not back at the original.
    EXPECT_EQ(copy->GetComponent<TestKinds>()->Target.Get(), copy->Find("Legs/Left"));
}

TEST(RecordJson, RecordsReadAndWriteByFieldName) {
    TestSave save;
    save.ObjectID = 12;
    save.Attaching = true;
    EXPECT_EQ(RecordToJson(save),
              Json::parse(R"({"x": 0, "y": 0, "ObjectID": 12, "Attaching": true, "PrefabID": 0})"));

    ContentErrors errors;
    TestSave read;
    // Reading returns true despite two bad entries. Each is reported with its path, ObjectID keeps
    // its default 0, and the good value x is still read.
    ASSERT_TRUE(RecordFromJson(Json::parse(R"({"x": 1.5, "ObjectID": "seven", "Nope": 1})"), read,
                               "Room1.save", errors));
    EXPECT_EQ(read.x, 1.5f);
    EXPECT_EQ(read.ObjectID, 0);
    EXPECT_TRUE(errors.Contains("Room1.save: /ObjectID: expected an integer, got a string"));
    EXPECT_TRUE(errors.Contains("Room1.save: /Nope: TestSave has no field 'Nope'"));
}

}  // namespace
}  // namespace engine::test
