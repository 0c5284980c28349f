// Rebuilding a room from its records and templates, the object pool, entering a room at once,
// identities for new objects and the authoring pass.
#include "game/scenes/room_rebuild.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/content/content_test_support.h"
#include "engine/core/log.h"
#include "game/creation/character_track.h"
#include "game/scenes/loading_ctrl.h"
#include "game/scenes/mavu_objects_loader.h"
#include "save_test_support.h"

namespace game {
namespace {

using testing::SaveFolders;

// A table with the base 7, a cup, and the two character templates.
void WriteTemplates(const engine::test::ContentFiles& files) {
    // Doubled braces come out as single ones. With base false the last placeholder is empty, so a
    // Cup has only its Bottom child; a Table also gets base 7, one unit up.
    auto prop = [](const char* name, int prefab, bool base) {
        return fmt::format(
            R"({{"name": "{}", "components": [
                  {{"type": "MavuObject", "fields": {{"MavuSave": {{"PrefabID": {}}}}}}},
                  {{"type": "MoveControl"}}],
                "children": [{{"name": "Bottom", "components": [{{"type": "FindControl"}}]}}{}]}})",
            name, prefab,
            base ? R"(, {"name": "Base", "position": [0, 1],
                        "components": [{"type": "BaseControl", "fields": {"BaseID": 7}}]})"
                 : "");
    };
    // The file name is the record's PrefabID, so PrefabID 2 builds the Cup. Both characters carry
    // the same PrefabID, which leaves the node's name to tell them apart.
    files.Write("Prefabs2/1.json", prop("Table", 1, true));
    files.Write("Prefabs2/2.json", prop("Cup", 2, false));
    files.Write("Characters/Human.json", prop("Human", SaveManager::CharacterID, false));
    files.Write("Characters/Dwarf.json", prop("Dwarf", SaveManager::CharacterID, false));
}

// Relies on MakeRecord giving a character record its look, since the look is dereferenced at once.
std::shared_ptr<ObjectSaveData> Character(int32_t id, bool dwarf) {
    auto record = SaveFolders::MakeRecord(id, SaveManager::CharacterID);
    record->My_CharacterData->IsAiRen = dwarf;
    return record;
}

// The library takes its root from the content files, so they are declared before it.
struct RebuildTest : ::testing::Test {
    engine::test::ContentFiles files;
    engine::ContentLibrary library{engine::ResourcePaths(files.Root())};
    engine::World world;
    RebuildTest() { WriteTemplates(files); }

    // The loader is what restores positions and attachments. Without one, rebuilt objects are made
    // and then left alone.
    MavuObjectsLoader* AddLoader() {
        return world.CreateNode("Room")->AddComponent<MavuObjectsLoader>();
    }
    // Covers the time in whole 0.02 s steps. The float sum may add one more, so use it for "at
    // least this long", not for exact timing.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) world.Step(0.02f);
    }
    // Null means either no FindControl or nothing attached.
    static BaseControl* BaseOf(const MavuObject& object) {
        const FindControl* find = object.GetMavuFunction<FindControl>();
        return find ? find->CurrentAttachment.Get() : nullptr;
    }
};

// Seven records go in and five objects come out, in record order. PrefabID 99 has no template file
// and is reported; PrefabID 0 names no template. The character without a look is still built, as a
// Human.
TEST_F(RebuildTest, EveryRecordComesBackFromItsTemplateHoldingThatRecord) {
    AddLoader();
    auto cup = SaveFolders::MakeRecord(2, 2, 0.5f, 1.5f);
    cup->Attaching = true;  // on the table, which comes later in the list
    cup->ParentObjectID = 1;
    cup->ParentBaseID = 7;
    auto lookless = SaveFolders::MakeRecord(7, SaveManager::CharacterID);
    lookless->My_CharacterData.reset();
    const RecordList records = {cup,
                                SaveFolders::MakeRecord(1, 1, 3, -1),
                                Character(3, false),
                                Character(4, true),
                                SaveFolders::MakeRecord(5, 99),
                                SaveFolders::MakeRecord(6, 0),
                                lookless};
    engine::LogCapture log;
    const std::vector<MavuObject*> made = RebuildRoom(world, &records, library);
    EXPECT_TRUE(log.Contains("left out object 5 (PrefabID 99)", engine::LogLevel::Error));

    // Each name is paired with the index of its record. Indexes 4 and 5 are the two left out, so
    // the fifth object made belongs to record 6.
    const std::vector<std::pair<const char*, size_t>> expected = {
        {"Cup", 0}, {"Table", 1}, {"Human", 2}, {"Dwarf", 3}, {"Human", 6}};
    ASSERT_EQ(made.size(), expected.size());
    for (size_t i = 0; i < made.size(); ++i) {
        const auto& [name, index] = expected[i];
        EXPECT_EQ(made[i]->GetNode().Name, name);
        // Compares pointers: the object has to hold the very record from the list, not an equal
        // copy.
        EXPECT_EQ(made[i]->MavuSave, records[index]) << name;
        EXPECT_EQ(made[i]->GetNode().Parent(), nullptr);
        EXPECT_EQ(made[i]->GetNode().WorldPosition(),
                  glm::vec3(records[index]->x, records[index]->y, 50));
    }
    // Restored only once every object has started.
    world.Step(0.02f);
    // The cup was made before its table, so attaching it during the rebuild would have found no
    // base. After one step it is still loose, and a little later it is attached.
    EXPECT_FALSE(BaseOf(*made[0]));
    Run(0.1f);
    ASSERT_TRUE(BaseOf(*made[0]));
    EXPECT_EQ(BaseOf(*made[0])->MavuObject.Get(), made[1]);
    EXPECT_EQ(BaseOf(*made[0])->BaseID, 7);
    // Attaching does not move the cup. It keeps the place in its own record although the table
    // stands at (3, -1).
    EXPECT_EQ(made[0]->GetNode().WorldPosition(), glm::vec3(0.5f, 1.5f, 50));
}

// Here the table comes first, so the order of the records cannot be why the cup stays loose. A
// null list gives no objects.
TEST_F(RebuildTest, WithoutALoaderTheObjectsAreMadeButNotRestored) {
    auto cup = SaveFolders::MakeRecord(2, 2);
    cup->Attaching = true;
    cup->ParentObjectID = 1;
    cup->ParentBaseID = 7;
    const RecordList records = {SaveFolders::MakeRecord(1, 1), cup};
    const auto made = RebuildRoom(world, &records, library);
    ASSERT_EQ(made.size(), 2u);
    Run(0.3f);
    EXPECT_FALSE(BaseOf(*made[1]));
    EXPECT_TRUE(RebuildRoom(world, nullptr, library).empty());
}

TEST_F(RebuildTest, TheLoadersTemplatesBuildCharacters) {
    MavuObjectsLoader* loader = AddLoader();
    // Replaces the loader's template for humans. The last check sees it work: a human record then
    // comes out named "Dwarf".
    loader->CharacterPrefab = "Characters/Dwarf";
    const CharacterTemplates defaults;
    EXPECT_EQ(defaults.Human, "Characters/Human");
    EXPECT_EQ(defaults.Dwarf, "Characters/Dwarf");
    // A positive PrefabID becomes a path under Prefabs2, a character is chosen by IsAiRen, and 0
    // or another negative number gives an empty path.
    const std::pair<std::shared_ptr<ObjectSaveData>, std::string> cases[] = {
        {SaveFolders::MakeRecord(1, 12), "Prefabs2/12"},
        {Character(2, true), "Characters/Dwarf"},
        {Character(3, false), "Characters/Human"},
        {SaveFolders::MakeRecord(4, 0), ""},
        {SaveFolders::MakeRecord(5, -3), ""},
    };
    for (const auto& [record, path] : cases)
        EXPECT_EQ(TemplatePathOf(*record, defaults), path) << record->ObjectID;
    const RecordList human = {Character(3, false)};
    EXPECT_EQ(RebuildRoom(world, &human, library)[0]->GetNode().Name, "Dwarf");
}

TEST_F(RebuildTest, ThePoolTakesActiveObjectsAndTheFirstOfEqualIds) {
    MavuObjectsLoader* loader = AddLoader();
    const RecordList records = {SaveFolders::MakeRecord(1, 2, 5, 0),
                                SaveFolders::MakeRecord(1, 2, 6, 0),
                                SaveFolders::MakeRecord(2, 2, 7, 0)};
    const auto made = RebuildRoom(world, &records, library);
    // Has to happen before InitializeGame, which fills the pool. Of three cups one is now inactive
    // and two share id 1, which leaves a single entry.
    made[2]->GetNode().SetActive(false);
    loader->InitializeGame();
    ASSERT_EQ(loader->MavuObjectsPool.Entries().size(), 1u);
    EXPECT_EQ(loader->MavuObjectsPool.Find(1), made[0]);
    EXPECT_EQ(loader->MavuObjectsPool.Find(2), nullptr);
    // Both cups with id 1 are moved to 0 to see which is restored. The pooled one returns to its
    // record's 5; the other stays at 0 although its record says 6.
    made[0]->GetNode().SetWorldPosition({0, 0, 50});
    made[1]->GetNode().SetWorldPosition({0, 0, 50});
    Run(0.2f);
    EXPECT_EQ(made[0]->GetNode().WorldPosition().x, 5);  // restored
    EXPECT_EQ(made[1]->GetNode().WorldPosition().x, 0);  // left where it was
}

TEST_F(RebuildTest, EnteringARoomReplacesTheScenesSavedObjectsWithTheRoomFile) {
    SaveFolders folders;
    // The scene brings a table with id 1 at x -4 and a shelf with an id but no PrefabID. The room
    // file also has table 1, at x 10, so keeping both would show up as two tables.
    files.Write("scenes/2.json", R"({"nodes": [
        {"name": "Room", "components": [{"type": "MavuObjectsLoader"}]},
        {"template": "Prefabs2/1", "name": "Table", "position": [-4, 0, 50],
         "overrides": {".": {"components": {"MavuObject": {"MavuSave": {"ObjectID": 1, "PrefabID": 1}}}}}},
        {"name": "Shelf", "position": [-6, 0, 50], "components": [
            {"type": "MavuObject", "fields": {"MavuSave": {"ObjectID": 9}}}]}]})");
    auto cup = SaveFolders::MakeRecord(2, 2, 10, 2);
    cup->Attaching = true;
    cup->ParentObjectID = 1;
    cup->ParentBaseID = 7;
    ASSERT_TRUE(SaveManager::SaveToFile(folders.User(SaveManager::AirenFang),
                                        {SaveFolders::MakeRecord(1, 1, 10, 1), cup}));
    // Scene 2 goes with the AirenFang file written above. The scene's table gives way to the
    // file's, while the shelf stays because the room file could not rebuild it.
    ASSERT_TRUE(EnterRoomAtOnce(world, 2, library));
    Run(0.2f);
    std::vector<MavuObject*> objects;
    // Roots are visited in their order in the world, so the scene's shelf comes before the objects
    // rebuilt after it.
    for (const auto& root : world.Roots()) root->GetComponentsInChildren(objects);
    std::vector<std::string> names;
    for (MavuObject* object : objects) {
        names.push_back(
            fmt::format("{}@{}", object->GetNode().Name, object->GetNode().WorldPosition().x));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Shelf@-6", "Table@10", "Cup@10"}));
    ASSERT_TRUE(BaseOf(*objects[2]));
    EXPECT_EQ(BaseOf(*objects[2])->MavuObject.Get(), objects[1]);

    // A scene that does not load still gets its room's objects.
    engine::World other;
    // No scenes/3.json was written, which makes the call return false.
    EXPECT_FALSE(EnterRoomAtOnce(other, 3, library));
}

// An id another room holds is taken too: leaving this room takes every object with an id of
// this room out of the other rooms.
TEST_F(RebuildTest, ANewObjectGetsAnIdNoObjectOrRecordOfAnyRoomOrTheTrackHas) {
    // Ids 50 to 54 are each held somewhere else: this room's file, the track's props, the track's
    // characters, a live object and another room's file. The search from 50 must pass all five and
    // stop at 55.
    SaveFolders folders;
    world.CreateNode("Loading")->AddComponent<LoadingCtrl>()->CurrentScene = 1;
    ASSERT_TRUE(SaveManager::SaveToFile(folders.User(SaveManager::LongScene),
                                        {SaveFolders::MakeRecord(50, 2)}));
    ASSERT_TRUE(SaveManager::SaveTrackProps({SaveFolders::MakeRecord(51, 2)}));
    ASSERT_TRUE(SaveManager::SaveTrackData({{}, {SaveFolders::MakeRecord(52, -50)}}));
    ASSERT_TRUE(SaveManager::SaveToFile(folders.User(SaveManager::NvwuFang),
                                        {SaveFolders::MakeRecord(54, 2)}));  // another room
    testing::MakeProp(world, "cup", {0, 0}, 53, 2);
    EXPECT_EQ(MavuObjectsLoader::NewObjectID(world, 50), 55);
    // A free starting id is returned as it is, while 0 is skipped because it stands for no
    // identity.
    EXPECT_EQ(MavuObjectsLoader::NewObjectID(world, 49), 49);
    EXPECT_EQ(MavuObjectsLoader::NewObjectID(world, 0), 1);
    // With the largest id taken the search wraps round to the smallest, which takes care in the
    // code because signed overflow is undefined in C++.
    constexpr int32_t top = std::numeric_limits<int32_t>::max();
    testing::MakeProp(world, "top", {0, 0}, top, 2);
    EXPECT_EQ(MavuObjectsLoader::NewObjectID(world, top), std::numeric_limits<int32_t>::min());

    // What went onto the track since its files were written is taken too.
    auto* track = world.CreateNode("CharacterTrack")->AddComponent<CharacterTrack>();
    // These two ids exist only in the live component, not in a file. A search from 56 therefore
    // passes 56 and 57 and gives 58.
    track->Characters = {{SaveFolders::MakeRecord(56, -50)}};
    track->TrackProps = {SaveFolders::MakeRecord(57, 2)};
    EXPECT_EQ(MavuObjectsLoader::NewObjectID(world, 56), 58);
}

TEST_F(RebuildTest, TheAuthoringPassGivesObjectsAndBasesTheirInstanceIds) {
    MavuObjectsLoader* loader = AddLoader();
    const RecordList records = {SaveFolders::MakeRecord(0, 1, 2, 3),
                                SaveFolders::MakeRecord(0, 2, 4, 5)};
    const auto made = RebuildRoom(world, &records, library);
    // Switched off before the pass runs, so its record must keep id 0.
    made[1]->GetNode().SetActive(false);
    // Moved away from its record's x of 2, so the 8 checked below can only have been read from the
    // node.
    made[0]->GetNode().SetWorldPosition({8, 9, 50});
    // Works as a button: the next step runs the pass once and clears the flag.
    loader->INITDATA = true;
    world.Step(0.02f);
    EXPECT_FALSE(loader->INITDATA);
    EXPECT_EQ(made[0]->MavuSave->ObjectID, made[0]->InstanceId());
    EXPECT_EQ(made[0]->MavuSave->x, 8);
    EXPECT_EQ(made[1]->MavuSave->ObjectID, 0);  // inactive: untouched
    // The base came from the template with id 7. The pass replaces it, so two tables made from one
    // template would not share a base id.
    BaseControl* base = made[0]->GetMavuFunctions<BaseControl>()[0];
    EXPECT_EQ(base->BaseID, base->InstanceId());
}

}  // namespace
}  // namespace game
