// The save service: starting files, reset, reading and writing each file, recovering damaged
// rooms, and collecting the room's movable objects.
#include "game/scenes/save_manager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/nrbf/room_sample.h"
#include "game/props/garden/garden_beds.h"
#include "game/scenes/prop_looks.h"
#include "save_test_support.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::FileBytes;
using testing::MakeProp;
using testing::RoomText;
using testing::SaveFolders;
using testing::Text;
using testing::WriteBytes;

// Makes the service as the game does, which copies what is missing.
SaveManager* StartService(engine::World& world) {
    // The copying is done by the time AddComponent returns, so callers may look at the files
    // without stepping the world.
    return world.CreateNode("SaveManager")->AddComponent<SaveManager>();
}

TEST(SaveManager, FirstStartCopiesTheFiveStartingFilesAndLaterStartsCopyNothing) {
    SaveFolders folders;
    folders.ShipStartingFiles();
    {
        // The inner scope ends the first session: destroying the world destroys the service, and
        // Instance has to read as empty afterwards.
        engine::World world;
        SaveManager* saves = StartService(world);
        EXPECT_EQ(saves, SaveManager::Instance.Get());
        for (std::string_view name : SaveManager::ShippedFiles)
            EXPECT_EQ(FileBytes(folders.User(name)), FileBytes(folders.Shipped(name))) << name;
        // Made characters have no shipped copy, so a first start must not create that file.
        EXPECT_FALSE(fs::exists(folders.User(SaveManager::CharacterCreation)));
    }
    EXPECT_FALSE(SaveManager::Instance);
    // Progress made since stays: a later start copies nothing.
    ASSERT_TRUE(
        SaveManager::SaveToFile(folders.User(SaveManager::LongScene),
                                {SaveFolders::MakeRecord(7, 3), SaveFolders::MakeRecord(8, 3)}));
    // Records 7 and 8 stand for the player's progress. The bytes are taken before the second
    // start, so that any rewriting at all would show.
    const auto progress = FileBytes(folders.User(SaveManager::LongScene));
    engine::World world;
    StartService(world);
    EXPECT_EQ(FileBytes(folders.User(SaveManager::LongScene)), progress);
    // The result is the number of files copied: 0 while all are present, then 1 after one room is
    // removed.
    EXPECT_EQ(SaveManager::CopyMissingShippedFiles(), 0);
    // Only what is missing comes back.
    fs::remove(folders.User(SaveManager::NvwuFang));
    EXPECT_EQ(SaveManager::CopyMissingShippedFiles(), 1);
    EXPECT_EQ(FileBytes(folders.User(SaveManager::LongScene)), progress);
}

TEST(SaveManager, ResetRestoresTheShippedFilesAndKeepsTheMadeCharacters) {
    SaveFolders folders;
    folders.ShipStartingFiles();
    engine::World world;
    SaveManager* saves = StartService(world);
    // The rooms and both track files are first overwritten with empty saves. Otherwise the copies
    // made at the start would satisfy the checks even if the reset did nothing.
    for (std::string_view name : SaveManager::RoomFiles)
        ASSERT_TRUE(SaveManager::SaveToFile(folders.User(name), {}));
    ASSERT_TRUE(SaveManager::SaveTrackProps({}));
    ASSERT_TRUE(SaveManager::SaveTrackData({}));
    CreationSlots made(20);
    made[3] = std::make_shared<CharacterData>();
    // A character in slot 3 makes the file differ from an empty one, so a reset that recreated it
    // would be noticed.
    made[3]->UNIQUE_ID = 99;
    ASSERT_TRUE(SaveManager::SaveCreationData(made));
    const auto creation = FileBytes(folders.User(SaveManager::CharacterCreation));

    saves->ResetSave();
    for (std::string_view name : SaveManager::ShippedFiles)
        EXPECT_EQ(FileBytes(folders.User(name)), FileBytes(folders.Shipped(name))) << name;
    EXPECT_EQ(FileBytes(folders.User(SaveManager::CharacterCreation)), creation);
}

// Follows two resets in a row. Only one step of undo is kept: the second reset replaces what the
// first put aside, and using the undo spends it.
TEST(SaveManager, TheRoomsALastResetReplacedComeBackOnceAndOnlyThoseOfTheLastReset) {
    SaveFolders folders;
    folders.ShipStartingFiles();
    engine::World world;
    SaveManager* saves = StartService(world);
    // Before the first reset there is nothing to bring back, and asking anyway returns false.
    EXPECT_FALSE(SaveManager::CanUndoReset());
    EXPECT_FALSE(SaveManager::UndoReset());
    const RecordList played = {SaveFolders::MakeRecord(7, 4, 1.5f, -1)};
    ASSERT_TRUE(SaveManager::SaveToFile(folders.User(SaveManager::AirenFang), played));
    // The room's props' looks and the garden's beds beside the rooms go and come back with them.
    const std::string looks = LooksFileOf(folders.User(SaveManager::AirenFang));
    const std::string beds = folders.User(GardenBeds::FileName);
    std::ofstream(looks) << "{\"looks\": 1}";
    std::ofstream(beds) << "beds";
    saves->ResetSave();
    EXPECT_FALSE(fs::exists(looks));
    EXPECT_FALSE(fs::exists(beds));
    // After the first reset AirenFang holds the shipped room. That is also what the second reset
    // puts aside for it, so it is what the undo must return.
    const auto shipped = FileBytes(folders.Shipped(SaveManager::AirenFang));
    // A second reset keeps what the first left (the shipped rooms), not the played ones.
    ASSERT_TRUE(SaveManager::SaveToFile(folders.User(SaveManager::NvwuFang), played));
    // Only NvwuFang is played between the resets, so it alone should come back as played.
    const auto playedBytes = FileBytes(folders.User(SaveManager::NvwuFang));
    saves->ResetSave();
    ASSERT_TRUE(SaveManager::CanUndoReset());
    EXPECT_TRUE(SaveManager::UndoReset());
    // The second reset found no looks or beds: none come back.
    EXPECT_FALSE(fs::exists(looks));
    EXPECT_FALSE(fs::exists(beds));
    EXPECT_EQ(FileBytes(folders.User(SaveManager::AirenFang)), shipped);
    EXPECT_EQ(FileBytes(folders.User(SaveManager::NvwuFang)), playedBytes);
    EXPECT_FALSE(SaveManager::CanUndoReset());
    EXPECT_FALSE(SaveManager::UndoReset());
    // The refused second undo must leave the rooms just restored untouched.
    EXPECT_EQ(FileBytes(folders.User(SaveManager::NvwuFang)), playedBytes);
}

// With a single reset the files beside the rooms were there to be put aside, so here the undo has
// to bring them back byte for byte.
TEST(SaveManager, TheLooksAndBedsBesideTheRoomsComeBackWithThem) {
    SaveFolders folders;
    folders.ShipStartingFiles();
    engine::World world;
    SaveManager* saves = StartService(world);
    const std::string looks = LooksFileOf(folders.User(SaveManager::NvwuFang));
    const std::string beds = folders.User(GardenBeds::FileName);
    // The unnamed stream is closed at the end of its statement, so the text is on disk before the
    // bytes are read back below.
    std::ofstream(looks) << "{\"looks\": 2}";
    std::ofstream(beds) << "beds";
    const auto looksBytes = FileBytes(looks), bedsBytes = FileBytes(beds);
    saves->ResetSave();
    EXPECT_FALSE(fs::exists(looks));
    EXPECT_FALSE(fs::exists(beds));
    ASSERT_TRUE(SaveManager::UndoReset());
    EXPECT_EQ(FileBytes(looks), looksBytes);
    EXPECT_EQ(FileBytes(beds), bedsBytes);
}

TEST(SaveManager, EachFileReadsBackWhatWasWritten) {
    SaveFolders folders;
    const RecordList room = {SaveFolders::MakeRecord(1, 4, 2.5f, -1),
                             SaveFolders::MakeRecord(2, SaveManager::CharacterID, 3, 1)};
    ASSERT_TRUE(SaveManager::SaveToFile(folders.User(SaveManager::AirenFang), room));
    EXPECT_EQ(RoomText(folders.User(SaveManager::AirenFang)), Text(room));
    ASSERT_TRUE(SaveManager::SaveTrackProps(room));
    EXPECT_EQ(RoomText(folders.User(SaveManager::TrackProps)), Text(room));
    // The empty middle page matters: dropping it on writing or reading would give two pages and
    // shift the last one.
    ASSERT_TRUE(SaveManager::SaveTrackData({room, {}, {room[1]}}));
    auto pages = SaveManager::LoadTrackData();
    // There are two layers to check: whether the file could be read, and whether it held this kind
    // of data. Only when both hold may the value be used.
    ASSERT_TRUE(pages && *pages);
    ASSERT_EQ((*pages)->size(), 3u);
    EXPECT_EQ(Text((**pages)[2]), Text({room[1]}));

    // No created-characters file yet: twenty empty slots.
    auto slots = SaveManager::LoadCreationData();
    ASSERT_TRUE(slots && *slots);
    EXPECT_EQ((*slots)->size(), 20u);
    // Reading the slots must not create the file as a side effect.
    EXPECT_FALSE(fs::exists(folders.User(SaveManager::CharacterCreation)));

    // Another kind of file reads as nothing, not as a failure.
    auto notRoom = SaveManager::LoadFromFile(folders.User(SaveManager::CharacterTrack));
    ASSERT_TRUE(notRoom);
    EXPECT_FALSE(*notRoom);
    auto missing = SaveManager::LoadFromFile(folders.User("/nothing"));
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Err().Message.find("nothing: the file is missing"), std::string::npos);
}

// Twelve records are replaced by one. Writing over the start of the old file without cutting it
// would leave the end of the long save behind.
TEST(SaveManager, AShorterSaveLeavesNoOldBytesBehind) {
    SaveFolders folders;
    const std::string path = folders.User(SaveManager::LongScene);
    RecordList many;
    for (int i = 1; i <= 12; ++i) many.push_back(SaveFolders::MakeRecord(i, 2));
    ASSERT_TRUE(SaveManager::SaveToFile(path, many));
    const auto longer = fs::file_size(path);
    ASSERT_TRUE(SaveManager::SaveToFile(path, {many[0]}));
    // The expected bytes come straight from the writer, so the file has to match them to the last
    // byte and not merely read back the same.
    const auto bytes = engine::nrbf::Write(RecordListGraph({many[0]}));
    ASSERT_TRUE(bytes);
    EXPECT_LT(fs::file_size(path), longer);
    EXPECT_EQ(FileBytes(path), *bytes);
    // The temporary file used for writing must be gone once the save has succeeded.
    EXPECT_FALSE(fs::exists(path + ".tmp"));

    // Older files with a stale tail after their end record still read.
    std::string withTail(bytes->begin(), bytes->end());
    // The tail is 300 bytes that are no part of the save. The reader has to stop at the end record
    // instead of asking for the end of the file.
    withTail += std::string(300, '\x07');
    WriteBytes(path, withTail);
    EXPECT_EQ(RoomText(path), Text({many[0]}));
}

// A room file the game cannot use is kept aside and the shipped copy put in its place.
struct DamageCase {
    // Also becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* Name;
    std::function<void(const std::string& path)> Damage;
    // Part of the one log line expected, enough to show which check refused the file.
    const char* Logged;
};

class DamagedRoom : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedRoom, IsKeptAsideAndTheRoomStartsFromTheShippedCopy) {
    SaveFolders folders;
    folders.ShipStartingFiles();
    const std::string path = folders.User(SaveManager::AirenFang);
    // Starts from a valid one-record room, so the damage done next is the only thing wrong with
    // it.
    ASSERT_TRUE(SaveManager::SaveToFile(path, {SaveFolders::MakeRecord(1, 2)}));
    GetParam().Damage(path);
    // Taken after the damage and before loading, because loading moves the file. In the Missing
    // case nothing is there, so no ".damaged" file may appear either.
    const bool present = fs::exists(path);
    const auto damaged = FileBytes(path);

    engine::LogCapture log;
    const RecordList room = SaveManager::LoadRoom(SaveManager::AirenFang);
    EXPECT_EQ(Text(room), RoomText(folders.Shipped(SaveManager::AirenFang)));
    // The shipped copy is not only returned but also written in place, so the next load finds a
    // usable file.
    EXPECT_EQ(FileBytes(path), FileBytes(folders.Shipped(SaveManager::AirenFang)));
    EXPECT_EQ(fs::exists(path + ".damaged"), present);
    if (present) {
        EXPECT_EQ(FileBytes(path + ".damaged"), damaged);
    }
    // One entry has to tell the whole story, with both the path and the reason, rather than one
    // for each step of the recovery.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].Text.find(path), std::string::npos) << log.Entries()[0].Text;
    EXPECT_NE(log.Entries()[0].Text.find(GetParam().Logged), std::string::npos)
        << log.Entries()[0].Text;
}

INSTANTIATE_TEST_SUITE_P(
    SaveManager, DamagedRoom,
    ::testing::Values(
        DamageCase{"Missing", [](const std::string& p) { fs::remove(p); },
                   "the file is missing; starting from the shipped copy"},
        DamageCase{"Garbage", [](const std::string& p) { WriteBytes(p, "not a save"); },
                   "does not start with a header record"},
        DamageCase{"Empty", [](const std::string& p) { WriteBytes(p, ""); }, "byte 0"},
        DamageCase{"Truncated",
                   [](const std::string& p) {
                       // Keeps the first 60 bytes: the header is intact but the records break off,
                       // which is a different failure from Garbage. The saved room must be longer
                       // than 60 bytes for this to work.
                       auto bytes = FileBytes(p);
                       WriteBytes(p, std::string(bytes.begin(), bytes.begin() + 60));
                   },
                   "kept it as"},
        DamageCase{"AnotherKind",
                   [](const std::string& p) {
                       // This file parses without error. It is refused only because its root holds
                       // creation slots instead of object records.
                       SaveFolders::WriteGraphFile(p, CreationGraph(CreationSlots(20)));
                   },
                   "holds no list of object records"},
        DamageCase{"Folder",
                   [](const std::string& p) {
                       // The file has to go first, since a folder cannot be made under a name in
                       // use. Recovery must then move a folder aside, not a file.
                       fs::remove(p);
                       fs::create_directory(p);
                   },
                   "not a file"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SaveManager, WithoutAUsableShippedCopyTheRoomStartsEmptyAndSaysSo) {
    SaveFolders folders;
    // The starting files are deliberately not shipped here, so recovery has nothing to fall back
    // on. The player's file is still kept aside.
    WriteBytes(folders.User(SaveManager::LongScene), "junk");
    engine::LogCapture log;
    EXPECT_TRUE(SaveManager::LoadRoom(SaveManager::LongScene).empty());
    EXPECT_TRUE(log.Contains("no shipped copy to start from", engine::LogLevel::Error));
    EXPECT_TRUE(fs::exists(folders.User(SaveManager::LongScene) + ".damaged"));
}

TEST(SaveManager, ADamagedTrackIsRecoveredAndADamagedCreationFileGivesEmptySlots) {
    SaveFolders folders;
    folders.ShipStartingFiles();
    WriteBytes(folders.User(SaveManager::CharacterTrack), "junk");
    const TrackPages pages = SaveManager::LoadTrack();
    ASSERT_EQ(pages.size(), 1u);
    // Id 400 comes from the shipped track, as the junk in the player's file holds no records at
    // all.
    EXPECT_EQ(pages[0][0]->ObjectID, 400);

    EXPECT_EQ(SaveManager::LoadCreation().size(), 20u);  // missing: nothing to report
    EXPECT_FALSE(fs::exists(folders.User(SaveManager::CharacterCreation)));
    // Same call as before, but now a file exists and cannot be read. It is kept aside and
    // reported, and the result is again 20 empty slots.
    WriteBytes(folders.User(SaveManager::CharacterCreation), "junk");
    engine::LogCapture log;
    const CreationSlots slots = SaveManager::LoadCreation();
    EXPECT_EQ(slots.size(), 20u);
    EXPECT_TRUE(fs::exists(folders.User(SaveManager::CharacterCreation) + ".damaged"));
    EXPECT_TRUE(log.Contains("starting with 20 empty slots"));
}

// A shipped file that cannot be copied leaves the player's file as it was, or missing.
TEST(SaveManager, AFailedCopyLeavesThePlayersFileAsItWas) {
    SaveFolders folders;
    folders.ShipStartingFiles();
    engine::LogCapture log;

    // With the source gone and no player's file yet, a failed copy must not leave an empty file
    // behind.
    fs::remove(folders.Shipped(SaveManager::TrackProps));
    EXPECT_FALSE(SaveManager::CopyShippedFile(SaveManager::TrackProps));
    EXPECT_FALSE(fs::exists(folders.User(SaveManager::TrackProps)));

    ASSERT_TRUE(SaveManager::SaveToFile(folders.User(SaveManager::LongScene), {}));
    // Here the player does have a file. A copy that opened the target before reading the source
    // would already have emptied it.
    const auto before = FileBytes(folders.User(SaveManager::LongScene));
    fs::remove(folders.Shipped(SaveManager::LongScene));
    fs::create_directory(folders.Shipped(SaveManager::LongScene));  // unreadable as a file
    EXPECT_FALSE(SaveManager::CopyShippedFile(SaveManager::LongScene));
    EXPECT_EQ(FileBytes(folders.User(SaveManager::LongScene)), before);

    // The player's name is taken by a folder: the rename fails, nothing is left half done.
    fs::create_directory(folders.User(SaveManager::NvwuFang));
    EXPECT_FALSE(SaveManager::CopyShippedFile(SaveManager::NvwuFang));
    EXPECT_TRUE(fs::is_directory(folders.User(SaveManager::NvwuFang)));
    EXPECT_FALSE(fs::exists(folders.User(SaveManager::NvwuFang) + ".tmp"));
    EXPECT_TRUE(log.Contains(folders.User(SaveManager::NvwuFang), engine::LogLevel::Error));

    // Into a folder that does not exist: an error naming the file, nothing made.
    const SaveStatus status = WriteFileAtomically(folders.User("/no/such/file"), {});
    ASSERT_FALSE(status);
    EXPECT_NE(status.Err().Message.find("/no/such/file: cannot write the file"), std::string::npos);
}

// Which objects of the scene a room file holds.
struct SavedCase {
    // Serves as the test's name as well, so names must be unique within the table.
    const char* Name;
    // Puts one object in the world and returns it. The test moves that object afterwards, so the
    // pointer must still be valid, even in the destroyed case.
    std::function<MavuObject*(engine::World&)> Make;
    bool Saved;
};

// Each refused case differs from the first one, Prop, in a single respect, so a failing name
// points at the rule that broke. A saved object needs a finder, a mover, an id other than 0 and a
// PrefabID that is positive or the character one.
const SavedCase kSavedCases[] = {
    {"Prop",
     [](auto& w) {
         return MakeProp(w, "cup", {1, 2}, 5, 12);
     },
     true},
    {"Character",
     [](auto& w) {
         return MakeProp(w, "hero", {1, 2}, 5, SaveManager::CharacterID);
     },
     true},
    {"InactiveProp",
     [](auto& w) {
         MavuObject* cup = MakeProp(w, "cup", {1, 2}, 5, 12);
         // Being inactive does not keep an object out of the file. Skipping it would lose it from
         // the room for good.
         cup->GetNode().SetActive(false);
         return cup;
     },
     true},
    {"UnderSaveable",
     [](auto& w) {
         // The parent's name decides: the same cup under "Saveable" is left out, but under "Shelf"
         // it is kept.
         return MakeProp(w, "cup", {1, 2}, 5, 12, {}, w.CreateNode("Saveable"));
     },
     false},
    {"UnderOtherParent",
     [](auto& w) {
         return MakeProp(w, "cup", {1, 2}, 5, 12, {}, w.CreateNode("Shelf"));
     },
     true},
    {"NoFinder",
     [](auto& w) {
         return MakeProp(w, "cup", {1, 2}, 5, 12, testing::PropParts::NoFinder());
     },
     false},
    {"NoMover",
     [](auto& w) {
         return MakeProp(w, "cup", {1, 2}, 5, 12, testing::PropParts::NoMover());
     },
     false},
    {"NoObjectID",
     [](auto& w) {
         return MakeProp(w, "cup", {1, 2}, 0, 12);
     },
     false},
    {"FixedLayout",
     [](auto& w) {
         // PrefabID 0 names no template, so a saved record could not be built again.
         return MakeProp(w, "wall", {1, 2}, 5, 0);
     },
     false},
    {"OtherNegativePrefab",
     [](auto& w) {
         // Character records also have a negative PrefabID, so a plain test for below zero would
         // not do. Only that one value may pass.
         return MakeProp(w, "wall", {1, 2}, 5, -7);
     },
     false},
    {"DestroyedThisFrame",
     [](auto& w) {
         MavuObject* cup = MakeProp(w, "cup", {1, 2}, 5, 12);
         // Destruction is carried out later in the frame. The object can still be found in the
         // world when the save runs, and the save has to recognise it as doomed.
         w.Destroy(&cup->GetNode());
         return cup;
     },
     false},
};

class SavedObjects : public ::testing::TestWithParam<SavedCase> {};

TEST_P(SavedObjects, AreTheMovableObjectsWithAnIdentityAndATemplate) {
    SaveFolders folders;
    engine::World world;
    MavuObject* object = GetParam().Make(world);
    // The cases place their object elsewhere, mostly at (1, 2). Finding 4 and -3 in the file shows
    // that saving reads the node's position at that moment.
    object->GetNode().SetWorldPosition({4, -3, 50});
    const std::string path = folders.User(SaveManager::LongScene);
    ASSERT_TRUE(SaveManager::SaveCurrentScene(world, path));
    auto read = SaveManager::LoadFromFile(path);
    ASSERT_TRUE(read && *read);
    // An empty room is still written as a valid file with an empty list, so the refused cases
    // expect 0 records and not a failed read.
    ASSERT_EQ((*read)->size(), GetParam().Saved ? 1u : 0u);
    if (GetParam().Saved) {
        EXPECT_EQ((**read)[0]->ObjectID, 5);
        EXPECT_EQ((**read)[0]->x, 4);
        EXPECT_EQ((**read)[0]->y, -3);
    }
}

INSTANTIATE_TEST_SUITE_P(SaveManager, SavedObjects, ::testing::ValuesIn(kSavedCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(SaveManager, SavingWritesTheBaseIntoTheObjectsOwnRecord) {
    SaveFolders folders;
    engine::World world;
    // The table has two bases and the cup goes on the second, 8. Code that always recorded the
    // first would write 7.
    MavuObject* table =
        MakeProp(world, "table", {0, 0}, 10, 3, testing::PropParts::WithBases({7, 8}));
    MavuObject* cup = MakeProp(world, "cup", {0.5f, 1}, 20, 12);
    // Held from before the save, so the checks below see whether this same record was updated in
    // place.
    const std::shared_ptr<ObjectSaveData> record = cup->MavuSave;
    testing::PutOn(*cup, *table, 8);
    const std::string path = folders.User(SaveManager::LongScene);
    ASSERT_TRUE(SaveManager::SaveCurrentScene(world, path));
    EXPECT_TRUE(record->Attaching);  // the object's own record, not a copy
    EXPECT_EQ(record->ParentObjectID, 10);
    EXPECT_EQ(record->ParentBaseID, 8);
    EXPECT_EQ(RoomText(path), Text({table->MavuSave, record}));

    // Taken off: no longer attaching, the last base still named.
    cup->GetMavuFunction<FindControl>()->TryDetach();
    cup->GetNode().SetWorldPosition({6, 2, 50});
    ASSERT_TRUE(SaveManager::SaveCurrentScene(world, path));
    auto read = SaveManager::LoadFromFile(path);
    ASSERT_TRUE(read && *read);
    // Records follow the order in the world, and the cup was made after the table.
    const ObjectSaveData& saved = *(**read)[1];
    EXPECT_FALSE(saved.Attaching);
    EXPECT_EQ(saved.ParentObjectID, 10);
    EXPECT_EQ(saved.ParentBaseID, 8);
    EXPECT_EQ(saved.x, 6);
}

TEST(SaveManager, AnEditedCharacterGetsItsNewLookInEveryRoom) {
    SaveFolders folders;
    engine::World world;
    SaveManager* saves = StartService(world);
    // Two characters with different identities. The edit concerns the first, so the second must be
    // written back unchanged.
    auto hero = SaveFolders::MakeRecord(1, SaveManager::CharacterID);
    auto other = SaveFolders::MakeRecord(2, SaveManager::CharacterID);
    auto prop = SaveFolders::MakeRecord(3, 5);
    ASSERT_TRUE(SaveManager::SaveToFile(folders.User(SaveManager::LongScene), {hero, prop}));
    ASSERT_TRUE(SaveManager::SaveToFile(folders.User(SaveManager::AirenFang), {other}));
    WriteBytes(folders.User(SaveManager::NvwuFang), "junk");  // left alone

    // A separate copy that keeps the hero's UNIQUE_ID, by which the rooms are searched. The hero's
    // own record is left as it was.
    auto edited = std::make_shared<CharacterData>(*hero->My_CharacterData);
    edited->ID_toufa = 19;
    edited->ID_tou = "tou2";
    saves->TryUpdateSceneData(edited);
    auto street = SaveManager::LoadFromFile(folders.User(SaveManager::LongScene));
    ASSERT_TRUE(street && *street);
    EXPECT_EQ(Text(*(**street)[0]->My_CharacterData), Text(*edited));
    EXPECT_FALSE((**street)[1]->My_CharacterData);
    EXPECT_EQ(RoomText(folders.User(SaveManager::AirenFang)), Text({other}));
    // Four bytes is still the word "junk": updating looks must not start the recovery that
    // LoadRoom does.
    EXPECT_EQ(FileBytes(folders.User(SaveManager::NvwuFang)).size(), 4u);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A created-characters file of the wrong length: the 20 slots keep every character that fits,
// in its own slot where it can; the file itself is kept aside.
struct SlotCountCase {
    const char* Name;
    std::vector<int> Filled;    // slots of the file holding a character (identity 1000 + slot)
    size_t Length;              // slots in the file
    std::vector<int> Expected;  // identity in each of the 20 slots, 0 empty
    const char* Logged;
};

class CreationSlotCount : public ::testing::TestWithParam<SlotCountCase> {};

// Writes a file of the given length and loads it as the game does. Characters below slot 20 keep
// their slot, later ones fill the gaps from the front, and the original is kept aside even when
// nothing was lost.
TEST_P(CreationSlotCount, TheCharactersAreKeptInTwentySlots) {
    const SlotCountCase& c = GetParam();
    SaveFolders folders;
    CreationSlots file(c.Length);
    for (int slot : c.Filled) {
        file[size_t(slot)] = std::make_shared<CharacterData>();
        // The identity records the slot a character came from, so 1021 in the result is the one
        // that was in slot 21.
        file[size_t(slot)]->UNIQUE_ID = 1000 + slot;
    }
    ASSERT_TRUE(SaveManager::SaveCreationData(file));
    engine::LogCapture log;
    const CreationSlots slots = SaveManager::LoadCreation();
    ASSERT_EQ(slots.size(), 20u);
    std::vector<int> ids;
    for (const auto& look : slots) ids.push_back(look ? look->UNIQUE_ID : 0);
    // Cases may list just the leading slots; the rest count as empty. For example {1000, 0, 0,
    // 1003} stands for those four and sixteen zeros.
    std::vector<int> expected(20, 0);
    for (size_t i = 0; i < c.Expected.size(); ++i) expected[i] = c.Expected[i];
    EXPECT_EQ(ids, expected);
    EXPECT_TRUE(fs::exists(folders.User(SaveManager::CharacterCreation) + ".damaged"));
    EXPECT_TRUE(log.Contains(c.Logged)) << c.Logged;
}

// Both ends are included: Range(0, 21) gives 22 numbers.
std::vector<int> Range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i <= to; ++i) out.push_back(i);
    return out;
}

// Turns slot numbers into the identities the test gives them, so 0 to 19 become 1000 to 1019.
std::vector<int> Ids(std::vector<int> slots) {
    for (int& s : slots) s += 1000;
    return slots;
}

// In MoreWithRoom slot 1 stays, 21 takes the first gap at 0 and 24 the next at 2, giving 1021,
// 1001, 1024. In MoreThanFit 22 characters meet 20 full slots, so the last two are dropped and the
// log has to say so.
INSTANTIATE_TEST_SUITE_P(
    SaveManager, CreationSlotCount,
    ::testing::Values(
        SlotCountCase{"Fewer", {0, 3}, 5, {1000, 0, 0, 1003}, "holds 5 slots, not 20"},
        SlotCountCase{"None", {}, 0, {}, "holds 0 slots, not 20"},
        // Characters past the twentieth move into the first empty slots.
        SlotCountCase{"MoreWithRoom", {1, 21, 24}, 25, {1021, 1001, 1024}, "holds 25 slots"},
        SlotCountCase{"MoreThanFit", Range(0, 21), 22, Ids(Range(0, 19)),
                      "but for 2 that did not fit"}),
    [](const auto& info) { return std::string(info.param.Name); });

// An edit replaces the look but not what happened to the character in the room. The fields set
// here on the room's record must survive, although the edited record is never given them.
TEST(SaveManager, AnEditKeepsEachRoomRecordsOwnRoomFields) {
    SaveFolders folders;
    engine::World world;
    SaveManager* saves = StartService(world);
    auto hero = SaveFolders::MakeRecord(1, SaveManager::CharacterID);
    // Refers into the hero's record, so the values set through it are the ones saved below.
    CharacterData& look = *hero->My_CharacterData;
    look.ClothIndex = 4;
    look.SkinIndex = 9;
    look.OverrideColor = true;
    look.HexColor = 0x336699;
    look.ChangeSize = true;
    ASSERT_TRUE(SaveManager::SaveToFile(folders.User(SaveManager::LongScene), {hero}));
    ASSERT_TRUE(SaveManager::SaveToFile(folders.User(SaveManager::AirenFang), {}));
    ASSERT_TRUE(SaveManager::SaveToFile(folders.User(SaveManager::NvwuFang), {}));

    // The editor's record knows nothing of the potion or the outfit worn in the room.
    auto edited = std::make_shared<CharacterData>();
    // Fills the new look with its starting values. The "tou" expected in the saved room comes from
    // here, which shows that the edit's untouched look fields are written too.
    edited->InitData();
    // Without the same identity the edit would match no record in the rooms.
    edited->UNIQUE_ID = look.UNIQUE_ID;
    edited->ID_toufa = 24;
    saves->TryUpdateSceneData(edited);
    auto street = SaveManager::LoadFromFile(folders.User(SaveManager::LongScene));
    ASSERT_TRUE(street && *street);
    const CharacterData& saved = *(**street)[0]->My_CharacterData;
    EXPECT_EQ(saved.ID_toufa, 24);
    EXPECT_EQ(saved.ID_tou, "tou");
    EXPECT_EQ(saved.ClothIndex, 4);
    EXPECT_EQ(saved.SkinIndex, 9);
    EXPECT_TRUE(saved.OverrideColor);
    EXPECT_EQ(saved.HexColor, 0x336699);
    EXPECT_TRUE(saved.ChangeSize);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A created-characters file with a damaged slot keeps every character that can still be read,
// each in its own slot; the file is kept aside.
TEST(SaveManager, ADamagedSlotLosesOnlyItsCharacter) {
    SaveFolders folders;
    namespace sample = engine::nrbf::sample;
    engine::nrbf::Graph graph = sample::CreationGraph(20, 5);  // looks in slots 0, 5, 10, 15
    // The graph so far knows only the classes of a creation file. Those of a room record have to
    // be added before such a record can be put in it.
    sample::RoomClasses classes(graph);
    // Slot 5 held a look and now points to a room record: the file still parses, but one slot has
    // the wrong type. Since C++17 the right side of an assignment is evaluated first, so the
    // element is looked up after the graph has grown.
    graph.ArrayAt(*graph.Root()).Elements[5] =
        sample::AddRecord(graph, classes, sample::MakeRecords(1, 0)[0]);
    const std::string path = folders.User(SaveManager::CharacterCreation);
    SaveFolders::WriteGraphFile(path, graph);
    // The strict read has to come before LoadCreation, which moves the file aside. It refuses the
    // whole file over one bad slot, where LoadCreation saves what it can.
    const auto strict = SaveManager::LoadCreationData();
    ASSERT_FALSE(strict);  // a slot that is no look damages the file
    engine::LogCapture log;
    const CreationSlots slots = SaveManager::LoadCreation();
    ASSERT_EQ(slots.size(), 20u);
    std::vector<int> filled;
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i]) filled.push_back(int(i));
    // Slots 0, 5, 10 and 15 were filled. Only 5 is lost, and the others must not move up to close
    // the gap.
    EXPECT_EQ(filled, (std::vector<int>{0, 10, 15}));
    EXPECT_TRUE(fs::exists(path + ".damaged"));
    EXPECT_TRUE(log.Contains("starting with the characters that could be read (1 lost)"));
}

}  // namespace
}  // namespace game
