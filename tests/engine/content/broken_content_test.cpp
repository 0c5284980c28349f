// Broken content: every problem is reported with the file and the JSON pointer, and the rest of
// the content still loads.
#include <gtest/gtest.h>

#include <functional>

#include "content_test_support.h"
#include "engine/core/log.h"

namespace engine::test {
namespace {

// One message a case must produce. File is turned into the full path in the scratch folder and
// Rest is put right behind it, so Rest begins with the colon. The match is by Contains, so Rest
// may leave out the tail of a message.
struct Expected {
    const char* File;  // relative to the content root
    const char* Rest;  // what follows the file name in the message
};

// One row of the table below: the files to write, what to load, the messages to expect and a check
// of what was built. Messages has to be complete, since the number of errors is compared with its
// size.
struct BrokenCase {
    const char* Name;
    std::vector<std::pair<std::string, std::string>> Files;
    const char* Load;  // resource path to instantiate; null: load scene 3
    std::vector<Expected> Messages;
    // What still loads; `root` is the instance (or the scene's first root), null when none.
    std::function<void(Node* root)> StillLoads;
};

// A template whose root carries one component of `type` with `fields`, and a child "Bottom".
std::string OneComponent(const std::string& type, const std::string& fields) {
    // Both arguments are pasted in unescaped, so fields has to be a whole JSON object such as
    // {"Int32": 2.5}. Bottom carries a TestBase and no TestMover, which the reference cases below
    // build on.
    return R"({"name": "Cup", "components": [{"type": ")" + type + R"(", "fields": )" + fields +
           R"(}], "children": [{"name": "Bottom", "components": [{"type": "TestBase"}]}]})";
}

TestKinds& Kinds(Node* root) {
    return *root->GetComponent<TestKinds>();
}

// Rows that break a single field or node often put a valid one beside it, to show that loading
// goes on after the error. The column in the first row can be worked out: its text has 31
// characters, so the parser meets the end of input at column 32.
const std::vector<BrokenCase> kCases = {
    {"malformed JSON",
     {{"Prefabs2/1.json", R"({"name": "Cup", "components": [})"}},
     "Prefabs2/1",
     {{"Prefabs2/1.json", ": malformed JSON: parse error at line 1, column 32"}},
     [](Node* root) { EXPECT_EQ(root, nullptr); }},
    {"missing file",
     {},
     "Prefabs2/404",
     {{"Prefabs2/404.json", ": cannot open the file"}},
     [](Node* root) { EXPECT_EQ(root, nullptr); }},
    {"root is not a node",
     {{"Prefabs2/1.json", "[1, 2]"}},
     "Prefabs2/1",
     {{"Prefabs2/1.json", ": a template file holds one node object, got an array"}},
     [](Node* root) { EXPECT_EQ(root, nullptr); }},
    {"unknown component type",
     {{"Prefabs2/1.json", R"({"name": "Cup", "components": [{"type": "NoSuch"},
        {"type": "TestMover", "fields": {"Speed": 2}}]})"}},
     "Prefabs2/1",
     {{"Prefabs2/1.json", ": /components/0/type: unknown component type \"NoSuch\""}},
     [](Node* root) {
         // The unknown component takes no slot: TestMover is second in the file, at index 1, but
         // the only one on the node.
         ASSERT_EQ(root->Components().size(), 1u);
         EXPECT_EQ(root->GetComponent<TestMover>()->Speed, 2.0f);
     }},
    {"component without a type",
     {{"Prefabs2/1.json", R"({"name": "Cup", "components": [{"fields": {}}]})"}},
     "Prefabs2/1",
     {{"Prefabs2/1.json", ": /components/0: a component needs a \"type\""}},
     [](Node* root) { EXPECT_TRUE(root->Components().empty()); }},
    {"unknown field",
     {{"Prefabs2/1.json", OneComponent("TestMover", R"({"Sped": 3, "Speed": 2})")}},
     "Prefabs2/1",
     {{"Prefabs2/1.json", ": /components/0/fields/Sped: TestMover has no field 'Sped'"}},
     [](Node* root) { EXPECT_EQ(root->GetComponent<TestMover>()->Speed, 2.0f); }},
    {"wrong value type",
     {{"Prefabs2/12.json", R"({"name": "Cup", "children": [{"name": "Bottom", "components": [
        {"type": "TestKinds"}, {"type": "TestMover", "fields": {"Speed": "fast", "Mode": "Instant"}}]}]})"}},
     "Prefabs2/12",
     {{"Prefabs2/12.json",
       ": /children/0/components/1/fields/Speed: expected a number, got a string"}},
     [](Node* root) {
         auto* mover = root->Find("Bottom")->GetComponent<TestMover>();
         // Speed was refused and keeps the 1.0 the struct starts with, while Mode, a later key of
         // the same object, is still applied.
         EXPECT_EQ(mover->Speed, 1.0f);
         EXPECT_EQ(mover->Mode, TestMode::Instant);
     }},
    {"integer out of range",
     {{"Prefabs2/1.json", OneComponent("TestKinds", R"({"Byte": 300, "Int32": 5})")}},
     "Prefabs2/1",
     {{"Prefabs2/1.json", ": /components/0/fields/Byte: 300 is out of range (0 to 255)"}},
     [](Node* root) {
         // The value is neither wrapped to 44 nor clamped to 255; the field stays as it was.
         EXPECT_EQ(Kinds(root).Byte, 0);
         EXPECT_EQ(Kinds(root).Int32, 5);
     }},
    {"integer with a fraction",
     {{"Prefabs2/1.json", OneComponent("TestKinds", R"({"Int32": 2.5})")}},
     "Prefabs2/1",
     {{"Prefabs2/1.json", ": /components/0/fields/Int32: expected an integer, got 2.5"}},
     [](Node* root) { EXPECT_EQ(Kinds(root).Int32, 0); }},
    {"bad colour",
     {{"Prefabs2/1.json", OneComponent("TestKinds", R"({"Tint": "#GG0000"})")}},
     "Prefabs2/1",
     {{"Prefabs2/1.json", ": /components/0/fields/Tint: expected a color"}},
     [](Node* root) { EXPECT_EQ(Kinds(root).Tint, Color{}); }},
    {"unknown enum name",
     {{"Prefabs2/1.json", OneComponent("TestKinds", R"({"Mode": "Fastest"})")}},
     "Prefabs2/1",
     {{"Prefabs2/1.json",
       ": /components/0/fields/Mode: unknown TestMode \"Fastest\" (known: "
       "TimeReach, Speed, Instant)"}},
     [](Node* root) { EXPECT_EQ(Kinds(root).Mode, TestMode::TimeReach); }},
    {"bad list element",
     {{"Prefabs2/1.json", OneComponent("TestKinds", R"({"Floats": [1, "x", 3]})")}},
     "Prefabs2/1",
     {{"Prefabs2/1.json", ": /components/0/fields/Floats/1: expected a number, got a string"}},
     [](Node* root) {
         // The bad element keeps its place with a 0, so the 3 stays at index 2 and the positions
         // in the list still match the file.
         EXPECT_EQ(Kinds(root).Floats, (std::vector<float>{1, 0, 3}));
     }},
    {"node reference to nothing",
     {{"Prefabs2/1.json", OneComponent("TestKinds", R"({"Target": "Bottm", "Int32": 1})")}},
     "Prefabs2/1",
     {{"Prefabs2/1.json", ": /components/0/fields/Target: no node \"Bottm\""}},
     [](Node* root) {
         EXPECT_FALSE(Kinds(root).Target);
         EXPECT_EQ(Kinds(root).Int32, 1);
     }},
    {"component reference to a missing component",
     {{"Prefabs2/1.json", OneComponent("TestKinds", R"({"Mover": "Bottom:TestMover"})")}},
     "Prefabs2/1",
     {{"Prefabs2/1.json", ": /components/0/fields/Mover: no TestMover on \"Bottom\""}},
     [](Node* root) { EXPECT_FALSE(Kinds(root).Mover); }},
    {"component reference of the wrong type",
     {{"Prefabs2/1.json", OneComponent("TestKinds", R"({"Mover": "Bottom:TestBase"})")}},
     "Prefabs2/1",
     {{"Prefabs2/1.json",
       ": /components/0/fields/Mover: a TestBase does not fit a reference to TestMover"}},
     [](Node* root) { EXPECT_FALSE(Kinds(root).Mover); }},
    {"component reference without a type",
     {{"Prefabs2/1.json", OneComponent("TestKinds", R"({"Mover": "Bottom"})")}},
     "Prefabs2/1",
     {{"Prefabs2/1.json",
       ": /components/0/fields/Mover: expected \"node path:ComponentType\" or "
       "null, got \"Bottom\""}},
     [](Node* root) { EXPECT_FALSE(Kinds(root).Mover); }},
    {"list given a single value",
     {{"Prefabs2/1.json", OneComponent("TestKinds", R"({"Targets": "Bottom"})")}},
     "Prefabs2/1",
     {{"Prefabs2/1.json", ": /components/0/fields/Targets: expected an array, got a string"}},
     [](Node* root) { EXPECT_TRUE(Kinds(root).Targets.empty()); }},
    {"unknown node key",
     {{"Prefabs2/1.json", R"({"name": "Cup", "postion": [1, 2], "scale": 2})"}},
     "Prefabs2/1",
     {{"Prefabs2/1.json", ": /postion: unknown key 'postion' of a node"}},
     [](Node* root) { EXPECT_EQ(root->LocalScale(), glm::vec3(2)); }},
    {"unknown layer",
     {{"Prefabs2/1.json", R"({"name": "Cup", "layer": "Nowhere"})"}},
     "Prefabs2/1",
     {{"Prefabs2/1.json", ": /layer: unknown layer \"Nowhere\""}},
     [](Node* root) { EXPECT_EQ(root->Layer(), 0); }},
    {"bad position",
     {{"Prefabs2/1.json", R"({"name": "Cup", "position": [1]})"}},
     "Prefabs2/1",
     {{"Prefabs2/1.json", ": /position: expected an array of 2 or 3 numbers, got [1]"}},
     [](Node* root) { EXPECT_EQ(root->LocalPosition(), glm::vec3(0)); }},
    {"missing included template",
     {{"Prefabs2/1.json",
       R"({"name": "Cup", "children": [{"template": "Prefabs2/5"}, {"name": "Kept"}]})"}},
     "Prefabs2/1",
     {{"Prefabs2/5.json", ": cannot open the file"},
      {"Prefabs2/1.json",
       ": /children/0: the template \"Prefabs2/5\" did not load; this instance is left out"}},
     [](Node* root) {
         // Two errors are expected here, one for the file that would not open and one for the
         // place that includes it. The failed instance adds no empty node, so Kept moves up to
         // index 0.
         ASSERT_EQ(root->ChildCount(), 1u);
         EXPECT_EQ(root->Child(0)->Name, "Kept");
     }},
    {"template that includes itself",
     {{"Prefabs2/1.json",
       R"({"name": "Box", "children": [{"template": "Prefabs2/1"}, {"name": "Lid"}]})"}},
     "Prefabs2/1",
     {{"Prefabs2/1.json",
       ": /children/0/template: \"Prefabs2/1\" includes itself (Prefabs2/1 -> "
       "Prefabs2/1); this instance is left out"}},
     [](Node* root) {
         // The include that closes the circle is left out, so building ends there and the sibling
         // after it is still made.
         ASSERT_EQ(root->ChildCount(), 1u);
         EXPECT_EQ(root->Child(0)->Name, "Lid");
     }},
    {"template that includes itself through another",
     {{"Prefabs2/1.json", R"({"name": "Box", "children": [{"template": "Prefabs2/2"}]})"},
      {"Prefabs2/2.json", R"({"name": "Inner", "children": [{"template": "Prefabs2/1"}]})"}},
     "Prefabs2/1",
     {{"Prefabs2/2.json",
       ": /children/0/template: \"Prefabs2/1\" includes itself (Prefabs2/1 -> "
       "Prefabs2/2 -> Prefabs2/1)"}},
     [](Node* root) {
         // The circle closes in the second file, so the error names that file and not the one
         // asked for. Inner itself is built, just without the child that would start over.
         ASSERT_EQ(root->ChildCount(), 1u);
         EXPECT_EQ(root->Child(0)->Name, "Inner");
         EXPECT_EQ(root->Child(0)->ChildCount(), 0u);
     }},
    {"override of a node the instance lacks",
     {{"Prefabs2/1.json", R"({"name": "Chair", "children": [{"template": "Prefabs2/2",
        "overrides": {"Cushion": {"active": false}, ".": {"name": "Renamed"}}}]})"},
      {"Prefabs2/2.json", R"({"name": "Seat"})"}},
     "Prefabs2/1",
     {{"Prefabs2/1.json",
       ": /children/0/overrides/Cushion: no node \"Cushion\" in the instance "
       "of \"Prefabs2/2\""}},
     [](Node* root) { EXPECT_EQ(root->Child(0)->Name, "Renamed"); }},
    {"override of a component the node lacks",
     {{"Prefabs2/1.json", R"({"name": "Chair", "children": [{"template": "Prefabs2/2",
        "overrides": {".": {"components": {"TestMover": {"Speed": 3}}}}}]})"},
      {"Prefabs2/2.json", R"({"name": "Seat", "components": [{"type": "TestBase"}]})"}},
     "Prefabs2/1",
     {{"Prefabs2/1.json", ": /children/0/overrides/./components/TestMover: no TestMover on \".\""}},
     [](Node* root) { EXPECT_NE(root->Child(0)->GetComponent<TestBase>(), nullptr); }},
    {"scene reference to its root",
     {{"scenes/3.json", R"({"nodes": [{"name": "Room", "components": [
        {"type": "TestKinds", "fields": {"Target": ".", "Int32": 4}}]}]})"}},
     nullptr,
     {{"scenes/3.json",
       ": /nodes/0/components/0/fields/Target: a scene has no root node: name "
       "a top-level node"}},
     [](Node* root) {
         // In a template "." means the template's own root, but a scene holds a list of nodes and
         // has no single root to mean. The reference is refused and the Int32 beside it is still
         // set.
         ASSERT_NE(root, nullptr);
         EXPECT_EQ(Kinds(root).Int32, 4);
     }},
};

struct BrokenContent : ContentTest {};

TEST_F(BrokenContent, IsReportedWithFileAndPathAndTheRestLoads) {
    for (const BrokenCase& broken : kCases) {
        SCOPED_TRACE(broken.Name);
        // Rows reuse names such as Prefabs2/1, so each gets an empty folder and a new library. A
        // shared library could hand back the template it compiled for an earlier row.
        ContentFiles scratch;
        for (const auto& [file, text] : broken.Files) scratch.Write(file, text);
        ContentLibrary content{ResourcePaths(scratch.Root())};
        World scene;
        // Declared before anything loads, because each problem must show up both in errors and in
        // the log.
        LogCapture log;
        ContentErrors errors;
        Node* root = nullptr;
        if (broken.Load) {
            root = content.Instantiate(scene, broken.Load, nullptr, &errors);
        } else if (content.LoadScene(scene, 3, &errors)) {
            // LoadScene gives no node back, so the first root is taken. The at call throws if
            // there is none, where a plain index would read past the end.
            root = scene.Roots().at(0).get();
        }
        for (const Expected& expected : broken.Messages) {
            // For Prefabs2/1.json this gives the scratch path of that file followed by text such
            // as ": /layer: unknown layer", so file and JSON pointer are checked as one string.
            const std::string message = scratch.File(expected.File) + expected.Rest;
            EXPECT_TRUE(errors.Contains(message)) << "missing: " << message << "\n"
                                                  << errors.Text();
            EXPECT_TRUE(log.Contains(message, LogLevel::Error)) << message;
        }
        // Nothing else is reported: one problem, one message.
        EXPECT_EQ(errors.Size(), broken.Messages.size()) << errors.Text();
        // Runs while scene and content still exist, as root is a bare pointer into scene. A failed
        // ASSERT in the function leaves only that function, so the next row is still tried.
        broken.StillLoads(root);
    }
}

TEST(ResourcePaths, MapPathsAndRefuseBadOnes) {
    const ResourcePaths paths("/game/content");
    // A resource path is written without its extension; the mapping adds the .json, and a scene
    // number becomes a file name under scenes.
    EXPECT_EQ(paths.TemplateFile("Prefabs2/12"), "/game/content/Prefabs2/12.json");
    EXPECT_EQ(paths.SceneFile(2), "/game/content/scenes/2.json");
    EXPECT_EQ(ResourcePaths().Root(), std::filesystem::path(TALETOWN_SOURCE_DIR) / "content");
    // One sample for each way to be wrong: empty, absolute, climbing out at the start or in the
    // middle, an empty part, an extension, a backslash and a slash at the end.
    for (const char* bad : {"", "/etc/passwd", "../secret", "Prefabs2/../x", "Prefabs2//1",
                            "Prefabs2/12.json", "Prefabs2\\12", "Prefabs2/"}) {
        // New for each path, so that a reason left by the one before cannot satisfy the check.
        std::string why;
        EXPECT_FALSE(ResourcePaths::IsValid(bad, &why)) << bad;
        EXPECT_FALSE(why.empty()) << bad;
    }
    EXPECT_TRUE(ResourcePaths::IsValid("Prefabs2/12"));
}

TEST_F(BrokenContent, BadResourcePathIsRefused) {
    ContentErrors errors;
    // The library refuses the path with null, and the message names the resource path as it was
    // given, without an extension.
    EXPECT_EQ(library.Instantiate(world, "../secret", nullptr, &errors), nullptr);
    EXPECT_TRUE(errors.Contains("../secret: a resource path has no empty")) << errors.Text();
}

}  // namespace
}  // namespace engine::test
