// Building instances from templates and scenes: references, overrides, included templates, the
// order of Awake and OnEnable, and the cache.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "content_test_support.h"
#include "engine/core/log.h"

namespace engine::test {
namespace {

// Builds the template named by Spawn under its own node when it wakes.
struct TestSpawner : Component {
    TemplateRef Spawn;
    // Runs inside the outer Instantiate call. No library is passed: the reference finds it by
    // itself. The position is in world space.
    void Awake() override { Instantiate(GetWorld(), Spawn, &GetNode(), glm::vec3(0, 1, 0)); }
};

const bool spawnerRegistered = RegisterComponent<TestSpawner>(
    "TestSpawner", [](auto& type) { type.Field("Spawn", &TestSpawner::Spawn); });

struct Templates : ContentTest {
    std::vector<std::string> journal;
    Templates() { TestJournal::Journal = &journal; }
    // Takes the pointer back before journal is destroyed; world belongs to the base class and
    // lives longer than the vector.
    ~Templates() override { TestJournal::Journal = nullptr; }
};

// "B" comes from its own template, whose references are relative to its own root.
void WriteLifecycleTemplates(const ContentFiles& files) {
    // Each TestJournal has a Speed of its own, so a journal line can be told by the number too.
    // The root refers to C, which is inside an included template and later in the tree, so the
    // reference can be bound only once C exists.
    files.Write("Prefabs2/1.json", R"({"name": "Root",
        "components": [{"type": "TestJournal",
                        "fields": {"Speed": 1, "Target": "B/C", "Other": "B/C:TestJournal"}}],
        "children": [
            {"name": "A", "components": [{"type": "TestJournal", "fields": {"Speed": 2, "Target": "."}}]},
            {"name": "Hidden", "active": false,
             "components": [{"type": "TestJournal", "fields": {"Speed": 5}}]},
            {"template": "Prefabs2/2"}]})");
    // Here "." means B and not Root, as the path is read from the root of the file it stands in.
    // B's component is disabled, to show that it wakes without OnEnable.
    files.Write("Prefabs2/2.json", R"({"name": "B",
        "components": [{"type": "TestJournal", "enabled": false, "fields": {"Speed": 4}}],
        "children": [{"name": "C", "components": [
            {"type": "TestJournal", "fields": {"Speed": 3, "Other": ".:TestJournal"}}]}]})");
}

TEST_F(Templates, AwakeAndOnEnableRunInTreeOrderAfterEveryFieldIsSet) {
    WriteLifecycleTemplates(files);
    Node* root = library.Instantiate(world, "Prefabs2/1");
    ASSERT_NE(root, nullptr);
    // The first line proves the order: Root wakes first, yet already sees C's Speed of 3. After
    // that each node runs Awake and OnEnable before the next one starts. Hidden is inactive and
    // writes nothing.
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "Root.Awake speed=1 target=C other.speed=3",
                           "Root.OnEnable",
                           "A.Awake speed=2 target=Root other.speed=-",
                           "A.OnEnable",
                           "B.Awake speed=4 target=- other.speed=-",  // disabled: no OnEnable
                           "C.Awake speed=3 target=- other.speed=4",
                           "C.OnEnable",
                       }));
    journal.clear();
    root->Find("Hidden")->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"Hidden.Awake speed=5 target=- other.speed=-",
                                                 "Hidden.OnEnable"}));
}

TEST_F(Templates, ReferencesPointIntoTheirOwnInstance) {
    WriteLifecycleTemplates(files);
    Node* first = library.Instantiate(world, "Prefabs2/1");
    Node* second = library.Instantiate(world, "Prefabs2/1");
    ASSERT_TRUE(first && second);
    // Names are the same in both instances, so the handles are compared by address. One that was
    // bound once and copied would point into the first instance for both.
    for (Node* root : {first, second}) {
        auto* journalOfRoot = root->GetComponent<TestJournal>();
        Node* c = root->Find("B/C");
        EXPECT_EQ(journalOfRoot->Target.Get(), c);
        EXPECT_EQ(journalOfRoot->Other.Get(), c->GetComponent<TestJournal>());
        EXPECT_EQ(root->Find("A")->GetComponent<TestJournal>()->Target.Get(), root);
        // Inside the included template "." is its own root, B.
        EXPECT_EQ(c->GetComponent<TestJournal>()->Other.Get(),
                  root->Find("B")->GetComponent<TestJournal>());
    }
}

void WriteChairTemplates(const ContentFiles& files) {
    // The chair gives the overrides something to leave alone: a second field in TestMover, a
    // second key in Save and a second TestBase on Seat.
    files.Write("Prefabs2/2.json", R"({"name": "Chair", "layer": 3,
        "components": [{"type": "TestMover", "fields": {"Speed": 1, "Mode": "Speed"}},
                       {"type": "TestKinds", "fields": {"Save": {"ObjectID": 7, "PrefabID": 2}, "Int32": 1}}],
        "children": [{"name": "Seat", "position": [0, 1], "components": [
            {"type": "TestBase", "fields": {"BaseSpeed": 2}},
            {"type": "TestBase", "fields": {"BaseSpeed": 9}}]}]})");
    // Left changes only name and place. Right is overridden, and its keys are paths in the chair
    // as its own file names them: Seat is found by that name although the same override renames it
    // to Cushion. TestBase[1] is the second TestBase, counted from 0.
    files.Write("Prefabs2/1.json", R"({"name": "Kitchen", "children": [
        {"template": "Prefabs2/2", "name": "Left", "position": [-2, 0]},
        {"template": "Prefabs2/2", "name": "Right", "position": [2, 0, 1], "overrides": {
            ".": {"components": {
                "TestMover": {"Speed": 5},
                "TestKinds": {"Save": {"PrefabID": 9}, "Target": "Left/Seat", "Mover": "Left:TestMover"}}},
            "Seat": {"name": "Cushion", "position": [0, 3],
                     "components": {"TestBase[1]": {"BaseSpeed": 4}}}}}]})");
    // Variants: a template whose root is an instance of another, and a variant of that.
    files.Write("Prefabs2/3.json", R"({"template": "Prefabs2/2", "name": "BigChair", "scale": 2,
        "overrides": {"Seat": {"components": {"TestBase": {"BaseSpeed": 7}}}}})");
    // No name is given here, so the one set by the variant in between stays.
    files.Write("Prefabs2/4.json", R"({"template": "Prefabs2/3",
        "overrides": {"Seat": {"components": {"TestBase": {"BaseSpeed": 8}}}}})");
}

std::vector<float> BaseSpeeds(const Node& node) {
    std::vector<TestBase*> bases;
    node.GetComponents(bases);
    std::vector<float> speeds;
    for (TestBase* base : bases) speeds.push_back(base->BaseSpeed);
    return speeds;
}

TEST_F(Templates, OverridesChangeOnlyWhatTheyName) {
    WriteChairTemplates(files);
    ContentErrors errors;
    Node* kitchen = library.Instantiate(world, "Prefabs2/1", nullptr, &errors);
    ASSERT_NE(kitchen, nullptr);
    EXPECT_TRUE(errors.Empty()) << errors.Text();
    Node* left = kitchen->Find("Left");
    Node* right = kitchen->Find("Right");
    ASSERT_TRUE(left && right);

    // Both chairs come from the same template, so the untouched values on Left also show that
    // Right's overrides did not change the template they share.
    EXPECT_EQ(left->LocalPosition(), glm::vec3(-2, 0, 0));
    EXPECT_EQ(left->Layer(), 3);
    EXPECT_EQ(left->GetComponent<TestMover>()->Speed, 1.0f);
    EXPECT_EQ(left->Find("Seat")->LocalPosition(), glm::vec3(0, 1, 0));
    EXPECT_EQ(BaseSpeeds(*left->Find("Seat")), (std::vector<float>{2, 9}));

    EXPECT_EQ(right->LocalPosition(), glm::vec3(2, 0, 1));
    auto* mover = right->GetComponent<TestMover>();
    EXPECT_EQ(mover->Speed, 5.0f);
    // Mode is not named in the override and keeps the chair's value, not the struct's default
    // TimeReach.
    EXPECT_EQ(mover->Mode, TestMode::Speed);
    auto* kinds = right->GetComponent<TestKinds>();
    EXPECT_EQ(kinds->Save.ObjectID, 7);  // one field of a record overridden, the others kept
    EXPECT_EQ(kinds->Save.PrefabID, 9);
    EXPECT_EQ(kinds->Int32, 1);
    // References in overrides are paths in the including file.
    EXPECT_EQ(kinds->Target.Get(), left->Find("Seat"));
    EXPECT_EQ(kinds->Mover.Get(), left->GetComponent<TestMover>());
    Node* cushion = right->Find("Cushion");
    ASSERT_NE(cushion, nullptr);
    EXPECT_EQ(cushion->LocalPosition(), glm::vec3(0, 3, 0));
    EXPECT_EQ(BaseSpeeds(*cushion), (std::vector<float>{2, 4}));
}

TEST_F(Templates, VariantsBuildOnTheTemplateTheyInclude) {
    WriteChairTemplates(files);
    Node* big = library.Instantiate(world, "Prefabs2/3");
    Node* bigger = library.Instantiate(world, "Prefabs2/4");
    ASSERT_TRUE(big && bigger);
    EXPECT_EQ(big->Name, "BigChair");
    EXPECT_EQ(big->LocalScale(), glm::vec3(2));
    // Without an index TestBase means the first one: 2 becomes 7 and the 9 stays.
    EXPECT_EQ(BaseSpeeds(*big->Find("Seat")), (std::vector<float>{7, 9}));
    // The outermost override wins.
    EXPECT_EQ(bigger->Name, "BigChair");
    // The first TestBase goes from 2 to 7 in the inner variant and from there to 8 in the outer.
    EXPECT_EQ(BaseSpeeds(*bigger->Find("Seat")), (std::vector<float>{8, 9}));
}

TEST_F(Templates, RootGoesToTheAskedWorldPosition) {
    files.Write("Prefabs2/1.json", R"({"name": "Cup", "position": [5, 5], "rotation": 90,
        "scale": [2, 3], "children": [{"name": "Bottom", "position": [0, -1]}]})");
    Node* shelf = world.CreateNode("Shelf");
    shelf->SetLocalPosition({10, 0, 0});
    shelf->SetLocalScale(glm::vec3(2));
    // The position is asked for in world space and the shelf is moved and scaled, so the local one
    // must be worked out: (1 - 10) / 2 = -4.5, 2 / 2 = 1 and 50 / 2 = 25. The template's own [5,
    // 5] is not used.
    Node* cup = library.Instantiate(world, "Prefabs2/1", shelf, glm::vec3(1, 2, 50));
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->Parent(), shelf);
    // The way through the parent's scale and back can round, so this is not an exact comparison.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(cup->WorldPosition(), glm::vec3(1, 2, 50), 1e-4f)));
    EXPECT_NEAR(cup->LocalEulerZ(), 90.0f, 1e-3f);
    // A list of two leaves z at 1, unlike a single number, which sets all three axes.
    EXPECT_EQ(cup->LocalScale(), glm::vec3(2, 3, 1));
    EXPECT_EQ(cup->Find("Bottom")->LocalPosition(), glm::vec3(0, -1, 0));
    // Without a position the root keeps the template's own place.
    EXPECT_EQ(library.Instantiate(world, "Prefabs2/1")->LocalPosition(), glm::vec3(5, 5, 0));
}

TEST_F(Templates, ScenesBuildRootsThatSeeEachOther) {
    files.Write("Prefabs2/5.json", R"({"name": "X",
        "components": [{"type": "TestJournal", "fields": {"Speed": 2}}]})");
    // Services stands first but refers to a chair under Room, a later root, so its references can
    // be bound only when that root is built too. The chair's Speed of 2 is overridden with 6, and
    // 6 is what Services must read.
    files.Write("scenes/1.json", R"({"nodes": [
        {"name": "Services", "keep": true, "components": [{"type": "TestJournal",
            "fields": {"Speed": 1, "Target": "Room/Chair", "Other": "Room/Chair:TestJournal"}}]},
        {"name": "Room", "children": [{"template": "Prefabs2/5", "name": "Chair",
            "overrides": {".": {"components": {"TestJournal": {"Speed": 6}}}}}]}]})");
    ContentErrors errors;
    ASSERT_TRUE(library.LoadScene(world, 1, &errors));
    EXPECT_TRUE(errors.Empty()) << errors.Text();
    ASSERT_EQ(world.Roots().size(), 2u);
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "Services.Awake speed=1 target=Chair other.speed=6", "Services.OnEnable",
                           "Chair.Awake speed=6 target=- other.speed=-", "Chair.OnEnable"}));
    // Services has keep set and survives; Room goes with its chair.
    world.DestroySceneNodes();
    ASSERT_EQ(world.Roots().size(), 1u);
    EXPECT_EQ(world.Roots()[0]->Name, "Services");
    // The handle notices that its node is gone and reads as empty, where a bare pointer would
    // dangle.
    EXPECT_FALSE(world.Roots()[0]->GetComponent<TestJournal>()->Target);

    LogCapture log;
    EXPECT_FALSE(library.LoadScene(world, 9, &errors));
    EXPECT_TRUE(errors.Contains(files.File("scenes/9.json") + ": cannot open the file"));
}

TEST_F(Templates, TemplateReferencesLoadOnFirstUseEvenFromAwake) {
    // The test does not load this template itself beforehand; the spawner's Awake is the first to
    // need it, in the middle of building another template.
    files.Write("Prefabs2/5.json", R"({"name": "X",
        "components": [{"type": "TestJournal", "fields": {"Speed": 2}}]})");
    files.Write("Prefabs2/6.json", R"({"name": "Spawner",
        "components": [{"type": "TestSpawner", "fields": {"Spawn": "Prefabs2/5"}}]})");
    Node* spawner = library.Instantiate(world, "Prefabs2/6");
    ASSERT_NE(spawner, nullptr);
    ASSERT_EQ(spawner->ChildCount(), 1u);
    EXPECT_EQ(spawner->Child(0)->Name, "X");
    EXPECT_EQ(spawner->Child(0)->LocalPosition(), glm::vec3(0, 1, 0));
    EXPECT_EQ(journal,
              (std::vector<std::string>{"X.Awake speed=2 target=- other.speed=-", "X.OnEnable"}));
    // The reference went through the library that compiled the spawner.
    EXPECT_EQ(spawner->GetComponent<TestSpawner>()->Spawn.Get(), library.Load("Prefabs2/5"));

    LogCapture log;
    // Two kinds of failure, both answered with null: a path with no file behind it, and a
    // reference that holds no path at all.
    EXPECT_EQ(TemplateRef("Prefabs2/77", &library).Get(), nullptr);
    EXPECT_EQ(Instantiate(world, TemplateRef(), nullptr, glm::vec3(0)), nullptr);
    EXPECT_TRUE(log.Contains("cannot instantiate an empty template reference", LogLevel::Error));
}

TEST_F(Templates, CompiledOnceUntilCleared) {
    files.Write("Prefabs2/1.json", R"({"name": "Old"})");
    std::shared_ptr<const Template> first = library.Load("Prefabs2/1");
    EXPECT_EQ(library.Load("Prefabs2/1"), first);
    // The library does not watch the disk: the old name stays until Clear.
    files.Write("Prefabs2/1.json", R"({"name": "New"})");
    EXPECT_EQ(library.Instantiate(world, "Prefabs2/1")->Name, "Old");
    library.Clear();
    EXPECT_EQ(library.Instantiate(world, "Prefabs2/1")->Name, "New");

    // A broken file is compiled once too; its errors come back every time without a new log line.
    ContentErrors errors;
    // This first failure happens before the capture starts, so the capture sees only what the
    // second one writes. Errors add up across the calls: 1 + 1 = 2, the second repeated from the
    // cache.
    EXPECT_EQ(library.Instantiate(world, "Prefabs2/404", nullptr, &errors), nullptr);
    LogCapture log;
    EXPECT_EQ(library.Instantiate(world, "Prefabs2/404", nullptr, &errors), nullptr);
    EXPECT_EQ(errors.Size(), 2u);
    EXPECT_FALSE(log.Contains("cannot open"));
}

TEST(Registry, FindsTypesAndFieldsByName) {
    const Registry& registry = Registry::Instance();
    const ComponentType* derived = registry.FindComponent("TestDerived");
    ASSERT_NE(derived, nullptr);
    std::vector<std::string> names;
    for (const FieldInfo& field : derived->Fields()) names.push_back(field.Name);
    // The base's field comes first, even though TestDerived was registered before TestBase.
    EXPECT_EQ(names, (std::vector<std::string>{"BaseSpeed", "Level"}));

    TestDerived component;
    component.BaseSpeed = 4;
    const FieldInfo* inherited = derived->FindField("BaseSpeed");
    ASSERT_NE(inherited, nullptr);
    EXPECT_EQ(inherited->Type->Kind(), FieldKind::Float);
    // Reads the member through the registry and not by name: Owner gives the address the field is
    // found from, and the cast to float fits the Kind checked above.
    EXPECT_EQ(*static_cast<float*>(inherited->Address(derived->Owner(component))), 4.0f);
    EXPECT_EQ(registry.TypeOf(component), derived);
    EXPECT_EQ(derived->FindField("Nope"), nullptr);
    EXPECT_EQ(registry.FindComponent("Nope"), nullptr);

    const FieldInfo* mode = registry.FindComponent("TestMover")->FindField("Mode");
    EXPECT_EQ(mode->Type->Kind(), FieldKind::Enum);
    EXPECT_EQ(mode->Type->EnumNames(), (std::vector<std::string>{"TimeReach", "Speed", "Instant"}));
    const FieldInfo* saves = registry.FindComponent("TestKinds")->FindField("Saves");
    EXPECT_EQ(saves->Type->Name(), "list of TestSave");
    // A list describes its element type, which for a record leads to the same description that
    // FindRecord returns.
    EXPECT_EQ(saves->Type->Element()->Struct(), registry.FindRecord("TestSave"));
    EXPECT_EQ(registry.FindComponent("TestKinds")->FindField("Mover")->Type->Name(),
              "reference to TestMover");

    LogCapture log;
    EXPECT_FALSE(RegisterComponent<TestMover>("TestMover"));
    EXPECT_TRUE(log.Contains("'TestMover' is registered twice", LogLevel::Error));
}

TEST_F(Templates, InheritedFieldsAreSetFromContent) {
    files.Write("Prefabs2/1.json", R"({"name": "Bottle", "components": [
        {"type": "TestDerived", "fields": {"BaseSpeed": 3, "Level": 2}}]})");
    Node* bottle = library.Instantiate(world, "Prefabs2/1");
    auto* derived = bottle->GetComponent<TestDerived>();
    // BaseSpeed is declared in TestBase, so it can be set here only through the fields that
    // Inherit added to TestDerived.
    EXPECT_EQ(derived->BaseSpeed, 3.0f);
    EXPECT_EQ(derived->Level, 2);
}

}  // namespace
}  // namespace engine::test
