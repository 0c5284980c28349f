// Every kind of reflected field, read from a template and written back.
#include <gtest/gtest.h>

#include "content_test_support.h"
#include "engine/content/template_writer.h"

namespace engine::test {
namespace {

// Content and Written are JSON texts. Written is needed where reading fills in or converts
// something, so that the value comes back in another form.
struct KindCase {
    const char* Field;
    const char* Content;  // the field's value in the template
    const char* Written;  // what the instance's field writes back; null: the same as Content
};

// Rows of note: 9007199254740993 is 2^53 + 1, which a double cannot hold, so it shows that Int64
// keeps whole numbers exact. A Byte takes 3.0 because nothing is lost. A Vec3 given two numbers
// gets z = 0, and a colour without alpha gets 1. Mode accepts the number 1 and writes the name
// Speed. A missing key of a record keeps its default and is written out.
const KindCase kKinds[] = {
    {"Int32", "-7", nullptr},
    {"Int64", "9007199254740993", nullptr},
    {"Byte", "255", nullptr},
    {"Byte", "3.0", "3"},
    {"Float", "2.5", nullptr},
    {"Double", "0.1", nullptr},
    {"Bool", "true", nullptr},
    {"Text", R"("hello")", nullptr},
    {"Vec2", "[1, 2]", nullptr},
    {"Vec3", "[1, 2]", "[1, 2, 0]"},
    {"Vec3", "[1, 2, 3]", nullptr},
    {"Vec4", "[1, 2, 3, 4]", nullptr},
    {"Tint", "[1, 0.5, 0, 0.25]", nullptr},
    {"Tint", "[1, 0.5, 0]", "[1, 0.5, 0, 1]"},
    {"Tint", R"("#FF0000")", "[1, 0, 0, 1]"},
    {"Tint", R"("#ffffff00")", "[1, 1, 1, 0]"},
    {"Mode", R"("Instant")", nullptr},
    {"Mode", "1", R"("Speed")"},
    {"Floats", "[1, 2.5]", nullptr},
    {"Flags", "[true, false, true]", nullptr},
    {"Names", R"(["a", "b"])", nullptr},
    {"Saves", R"([{"x": 1}, {"PrefabID": 3}])",
     R"([{"x": 1, "y": 0, "ObjectID": 0, "Attaching": false, "PrefabID": 0},
         {"x": 0, "y": 0, "ObjectID": 0, "Attaching": false, "PrefabID": 3}])"},
    {"Target", R"("Child")", nullptr},
    {"Target", R"(".")", nullptr},
    {"Target", "null", nullptr},
    {"Mover", R"("Child:TestMover")", nullptr},
    {"Mover", R"("Child:TestMover[1]")", nullptr},
    {"AnyBase", R"("Child:TestDerived")", nullptr},
    {"Targets", R"([".", "Child", null])", nullptr},
    {"Prefab", R"("Prefabs2/7")", nullptr},
    {"Prefab", "null", nullptr},
    {"Sprite", R"("pictures/cup.svg")", nullptr},
    {"Sprite", R"({"picture": "pictures/a.svg", "region": [0, 0, 10, 20]})", nullptr},
    {"Save", R"({"ObjectID": 5, "Attaching": true})",
     R"({"x": 0, "y": 0, "ObjectID": 5, "Attaching": true, "PrefabID": 0})"},
    {"Shared", "null", nullptr},
    {"Shared", R"({"x": 2})",
     R"({"x": 2, "y": 0, "ObjectID": 0, "Attaching": false, "PrefabID": 0})"},
};

struct FieldKinds : ContentTest {};

TEST_F(FieldKinds, EveryKindReadsAndWritesBack) {
    for (const KindCase& kind : kKinds) {
        SCOPED_TRACE(std::string(kind.Field) + " = " + kind.Content);
        // Field name and value are pasted in as they are, giving for example {"Byte": 3.0}. Child
        // holds two TestMovers and a TestDerived, the targets that the reference rows name.
        files.Write("Kinds.json", std::string(R"({"name": "Root", "components": [
            {"type": "TestKinds", "fields": {")") +
                                      kind.Field + "\": " + kind.Content + R"(}}],
            "children": [{"name": "Child", "components": [
                {"type": "TestMover"}, {"type": "TestMover"}, {"type": "TestDerived"}]}]})");
        // The library keeps what it has compiled, so without this each later row would get the
        // template of the first one.
        library.Clear();
        ContentErrors errors;
        Node* root = library.Instantiate(world, "Kinds", nullptr, &errors);
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(errors.Empty()) << errors.Text();
        // The root is passed along because references are written as paths from it, as in
        // Child:TestMover.
        const Json written = WriteComponentFields(*root->GetComponent<TestKinds>(), *root);
        // Both sides are compared as parsed values, so line breaks and spacing in the table do not
        // matter.
        EXPECT_EQ(written[kind.Field], Json::parse(kind.Written ? kind.Written : kind.Content));
        world.Destroy(root);
        world.Step(0.02f);
    }
}

// Checks the members themselves. Reading and writing back alone would also agree if both sides
// made the same mistake.
TEST_F(FieldKinds, ValuesLandInTheRightPlaces) {
    files.Write("Kinds.json", R"({"name": "Root", "components": [{"type": "TestKinds", "fields": {
        "Mode": "Speed", "Tint": "#336699", "Mover": "Child:TestMover[1]", "Targets": ["Child", "."],
        "Prefab": "Prefabs2/7", "Sprite": {"picture": "p.svg", "region": [1, 2, 3, 4]},
        "Shared": {"PrefabID": 4}, "Flags": [false, true]}}],
        "children": [{"name": "Child", "components": [{"type": "TestMover"}, {"type": "TestMover"}]}]})");
    Node* first = library.Instantiate(world, "Kinds");
    Node* second = library.Instantiate(world, "Kinds");
    ASSERT_TRUE(first && second);
    auto* kinds = first->GetComponent<TestKinds>();
    EXPECT_EQ(kinds->Mode, TestMode::Speed);
    // 0x33 is 51, and 51 / 255 = 0.2; the other two give 0.4 and 0.6. Alpha is not in the text and
    // becomes 1.
    EXPECT_EQ(kinds->Tint, (Color{0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1.0f}));
    std::vector<TestMover*> movers;
    // The index in TestMover[1] counts from 0 in the order of the components on the node, so it
    // means the second.
    first->Child(0)->GetComponents(movers);
    EXPECT_EQ(kinds->Mover.Get(), movers.at(1));
    EXPECT_EQ(kinds->Targets, (std::vector<Handle<Node>>{first->Child(0), first}));
    EXPECT_EQ(kinds->Prefab.Path(), "Prefabs2/7");
    EXPECT_EQ(kinds->Sprite.Picture, "p.svg");
    EXPECT_EQ(kinds->Sprite.Region, (SpriteRegion{1, 2, 3, 4}));
    EXPECT_EQ(kinds->Flags, (std::vector<bool>{false, true}));
    ASSERT_TRUE(kinds->Shared);
    EXPECT_EQ(kinds->Shared->PrefabID, 4);
    // Every instance owns its own shared record.
    EXPECT_NE(kinds->Shared, second->GetComponent<TestKinds>()->Shared);
}

}  // namespace
}  // namespace engine::test
