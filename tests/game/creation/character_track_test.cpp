/*
 * Checks the track of saved characters and their props against real save files in a test folder.
 * The files are written first, then the track component is created and reads them at once, so
 * whatever a test wants loaded must be on disk before StartTrack. Adding or editing a character
 * and collecting props change the lists in memory, and the tests read the files back to see that
 * the two agree. Records are held by pointer, which is why several tests change the source
 * afterwards and expect the track's copy to stay as it was.
 */
#include "game/creation/character_track.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/creation/character_data.h"
#include "game/creation/track_sort.h"
#include "game/interaction/selection_control.h"
#include "game/scenes/save_test_support.h"

namespace game {
namespace {

using testing::SaveFolders;

// Keeps the order of the list, so the tests that compare ids check order as well as content.
std::vector<int32_t> Ids(const RecordList& records) {
    std::vector<int32_t> ids;
    for (const auto& record : records) ids.push_back(record->ObjectID);
    return ids;
}

// Keeps the pages apart, so a character that moved to another page fails the comparison.
std::vector<std::vector<int32_t>> Ids(const TrackPages& pages) {
    std::vector<std::vector<int32_t>> ids;
    for (const RecordList& page : pages) ids.push_back(Ids(page));
    return ids;
}

// The lists can be read as soon as this returns; no frame has to run first.
CharacterTrack* StartTrack(engine::World& world) {
    return world.CreateNode("CharacterTrack")->AddComponent<CharacterTrack>();
}

TEST(CharacterTrack, ANewCharacterGoesOnPageZeroWithItsOwnLook) {
    SaveFolders folders;
    folders.ShipStartingFiles();
    engine::World world;
    CharacterTrack* track = StartTrack(world);
    ASSERT_EQ(track->Characters.size(), 1u);  // the shipped page

    CharacterData made;
    made.InitData();
    made.UNIQUE_ID = 42;
    track->AddData(made);
    made.ID_toufa = 30;  // the editor's record changes later; the track's copy does not
    auto pages = SaveManager::LoadTrackData();
    // Two layers are checked, the outer result and the value inside it, because the next line
    // dereferences both.
    ASSERT_TRUE(pages && *pages);
    ASSERT_EQ((**pages)[0].size(), 2u);
    const ObjectSaveData& record = *(**pages)[0][1];
    EXPECT_EQ(record.PrefabID, SaveManager::CharacterID);
    EXPECT_EQ(record.ObjectID, 0);
    EXPECT_EQ(record.My_CharacterData->UNIQUE_ID, 42);
    EXPECT_EQ(record.My_CharacterData->ID_toufa, 1);
    EXPECT_EQ(track->Characters[0][1]->My_CharacterData->ID_toufa, 1);
    // Played with just now: the tray's first order shows it before every shipped character.
    EXPECT_EQ(record.LastModifiedTime, PlayTime(world.Clock().Now()));
    // The new record is skipped by address. Each of the others has to sort after it, which follows
    // only if its time is set to the present play time.
    for (const auto& shipped : (**pages)[0]) {
        if (shipped.get() != &record)
            EXPECT_TRUE(SortsBefore(TrackSort::Interaction, record, *shipped))
                << shipped->My_CharacterData->UNIQUE_ID;
    }
}

TEST(CharacterTrack, AnEmptyTrackGetsAPageForANewCharacter) {
    SaveFolders folders;
    // Writes a track with no pages at all, so AddData cannot rely on page 0 and has to make it.
    ASSERT_TRUE(SaveManager::SaveTrackData({}));
    engine::World world;
    CharacterTrack* track = StartTrack(world);
    EXPECT_TRUE(track->Characters.empty());
    CharacterData made;
    made.UNIQUE_ID = 8;
    track->AddData(made);
    ASSERT_EQ(track->Characters.size(), 1u);
    EXPECT_EQ(track->Characters[0].size(), 1u);
}

TEST(CharacterTrack, AnEditReachesEveryCopyAndKeepsTheirRoomFields) {
    SaveFolders folders;
    auto a = SaveFolders::MakeRecord(1, SaveManager::CharacterID);
    auto b = SaveFolders::MakeRecord(2, SaveManager::CharacterID);
    auto again = SaveFolders::MakeRecord(3, SaveManager::CharacterID);
    // Two records on different pages now share one UNIQUE_ID while their object ids stay 1 and 3.
    // An edit must find its copies by the former.
    again->My_CharacterData->UNIQUE_ID = a->My_CharacterData->UNIQUE_ID;
    // These two room fields are moved off their defaults, so an edit that overwrote the whole
    // record would be noticed.
    a->My_CharacterData->ClothIndex = 6;
    a->My_CharacterData->ChangeSize = true;
    ASSERT_TRUE(SaveManager::SaveTrackData({{a, b}, {again}}));
    engine::World world;
    CharacterTrack* track = StartTrack(world);

    CharacterData edited;
    edited.InitData();
    edited.UNIQUE_ID = a->My_CharacterData->UNIQUE_ID;
    edited.ID_skin = 17;
    // The edit carries a full default face and skin 17. It must reach the copies on both pages,
    // leave b at skin 0 and bring none of its own room fields along.
    track->TryUpdateTrack(edited);
    edited.ID_skin = 2;  // a later change of the editor's record stays out of the track
    auto pages = SaveManager::LoadTrackData();
    ASSERT_TRUE(pages && *pages);
    const TrackPages& read = **pages;
    EXPECT_EQ(read[0][0]->My_CharacterData->ID_skin, 17);
    EXPECT_EQ(read[0][0]->My_CharacterData->ClothIndex, 6);
    EXPECT_TRUE(read[0][0]->My_CharacterData->ChangeSize);
    EXPECT_EQ(read[1][0]->My_CharacterData->ID_skin, 17);
    EXPECT_EQ(read[0][1]->My_CharacterData->ID_skin, 0);  // another character
    EXPECT_EQ(track->Characters[0][0]->My_CharacterData->ID_skin, 17);

    // Nobody matches: the file is still written.
    std::filesystem::remove(folders.User(SaveManager::CharacterTrack));
    edited.UNIQUE_ID = 999;
    track->TryUpdateTrack(edited);
    EXPECT_TRUE(std::filesystem::exists(folders.User(SaveManager::CharacterTrack)));
}

// Each store recovers on its own: a damaged one is set aside for its shipped copy (track page 400,
// props 500) and the other is read as the player left it (characters 1 and 2, prop 3 held by 1).
TEST(CharacterTrack, ADamagedStoreIsSetAsideAndTheOtherKept) {
    struct Case {
        const char* Name;
        std::string_view Damaged;  // empty: none
        bool Missing;
        std::vector<std::vector<int32_t>> Pages;
        std::vector<int32_t> Props;
    };
    // Damaged names the file to act on and Missing says how: removed when true, overwritten with
    // junk when false. The expected ids tell the sources apart: 1, 2 and 3 are the player's, 400
    // and 500 the shipped ones.
    const Case cases[] = {
        {"both readable", {}, false, {{1, 2}}, {3}},
        {"damaged track", SaveManager::CharacterTrack, false, {{400}}, {3}},
        {"damaged props", SaveManager::TrackProps, false, {{1, 2}}, {500}},
        // The characters load without what they held.
        {"missing props", SaveManager::TrackProps, true, {{1, 2}}, {500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SaveFolders folders;
        folders.ShipStartingFiles();
        // The cup hangs on character 1. It must still be loaded when the track is damaged and that
        // character is replaced by 400.
        auto cup = SaveFolders::MakeRecord(3, 2);
        cup->Attaching = true;
        cup->ParentObjectID = 1;
        ASSERT_TRUE(
            SaveManager::SaveTrackData({{SaveFolders::MakeRecord(1, SaveManager::CharacterID),
                                         SaveFolders::MakeRecord(2, SaveManager::CharacterID)}}));
        ASSERT_TRUE(SaveManager::SaveTrackProps({cup}));
        // The first case names no file, so both lines leave the folder alone. This has to happen
        // before the track starts, since it reads the files then.
        if (!c.Damaged.empty() && c.Missing) std::filesystem::remove(folders.User(c.Damaged));
        if (!c.Damaged.empty() && !c.Missing) testing::WriteBytes(folders.User(c.Damaged), "junk");

        engine::World world;
        CharacterTrack* track = StartTrack(world);
        EXPECT_EQ(Ids(track->Characters), c.Pages);
        EXPECT_EQ(Ids(track->TrackProps), c.Props);
        // A missing file leaves nothing to set aside, so only a damaged one may have a copy ending
        // in .damaged.
        const bool setAside = !c.Damaged.empty() && !c.Missing;
        // Both names are looked at in each case, so setting the healthy file aside would fail too.
        for (std::string_view name : {SaveManager::CharacterTrack, SaveManager::TrackProps}) {
            EXPECT_EQ(std::filesystem::exists(folders.User(name) + ".damaged"),
                      setAside && name == c.Damaged)
                << name;
        }
    }
}

// Record 2 has another prefab and record 3 has no look, so both are dropped. What remains keeps
// its page: 1 on the first and 5 on the second.
TEST(CharacterTrack, APageKeepsOnlyItsCharacters) {
    SaveFolders folders;
    auto lookless = SaveFolders::MakeRecord(3, SaveManager::CharacterID);
    // The right prefab is not enough: a character without its data is dropped as well.
    lookless->My_CharacterData.reset();
    ASSERT_TRUE(
        SaveManager::SaveTrackData({{SaveFolders::MakeRecord(1, SaveManager::CharacterID),
                                     SaveFolders::MakeRecord(2, 4), lookless},
                                    {SaveFolders::MakeRecord(5, SaveManager::CharacterID)}}));
    engine::World world;
    CharacterTrack* track = StartTrack(world);
    EXPECT_EQ(Ids(track->Characters), (std::vector<std::vector<int32_t>>{{1}, {5}}));
}

// The tray holds a character with a cup in its hand and a closed box (its lid shut: the contents'
// node inactive) with a sweet inside; one prop is already on the track, one has no identity yet.
TEST(CharacterTrack, CollectingTheTraysPropsTakesEveryPropOnceWithItsPlace) {
    SaveFolders folders;
    ASSERT_TRUE(SaveManager::SaveTrackData({}));
    // Prop 13 is on the track before the tray is looked at, which is how the test meets an id that
    // is already known.
    ASSERT_TRUE(SaveManager::SaveTrackProps({SaveFolders::MakeRecord(13, 2)}));
    engine::World world;
    CharacterTrack* track = StartTrack(world);
    engine::Node* tray = world.CreateNode("Tray");
    // The node whose children are searched; the props made below hang under it at different
    // depths.
    track->Track = tray;
    using testing::MakeProp;
    using testing::PropParts;
    // The guest is a character, so its id 10 must not turn up among the props, yet the cup's
    // record names it as parent.
    MavuObject* guest = MakeProp(world, "guest", {1, 1}, 10, SaveManager::CharacterID,
                                 PropParts::WithBases({4}), tray);
    MavuObject* cup = MakeProp(world, "cup", {1, 2}, 11, 2, {}, &guest->GetNode());
    testing::PutOn(*cup, *guest, 4);
    MavuObject* box = MakeProp(world, "box", {3, 1}, 12, 3, PropParts::WithBases({6}), tray);
    engine::Node* inside = world.CreateNode("Inside", &box->GetNode());
    MavuObject* sweet = MakeProp(world, "sweet", {3, 1.5f}, 14, 5, {}, inside);
    testing::PutOn(*sweet, *box, 6);
    // Switched off only after the sweet is in place. The search has to go into inactive nodes, or
    // the contents of a closed box would be lost.
    inside->SetActive(false);
    // Shares its id with the record already on the track, so it must not be added a second time.
    MakeProp(world, "known", {5, 1}, 13, 2, {}, tray);
    // Id 0 stands for no identity, and such a prop is left out of the list.
    MakeProp(world, "new", {6, 1}, 0, 2, {}, tray);
    world.Step(0.02f);

    track->SavePropsData(false);
    // The record that was there stays first, and the new ones follow in tray order: the cup under
    // the guest, then the box, then the sweet inside it.
    EXPECT_EQ(Ids(track->TrackProps), (std::vector<int32_t>{13, 11, 12, 14}));
    // Place is stored as the parent's object id and base id, here guest 10 and base 4. The box
    // stands free on the tray, so it is not attached and its x of 3 is what counts.
    const ObjectSaveData& held = *track->TrackProps[1];
    EXPECT_TRUE(held.Attaching);
    EXPECT_EQ(held.ParentObjectID, 10);
    EXPECT_EQ(held.ParentBaseID, 4);
    EXPECT_EQ(track->TrackProps[3]->ParentObjectID, 12);
    EXPECT_FALSE(track->TrackProps[2]->Attaching);
    EXPECT_FLOAT_EQ(track->TrackProps[2]->x, 3);
    track->SavePropsData(false);  // again: nothing doubled
    EXPECT_EQ(track->TrackProps.size(), 4u);

    // With true the list must also reach the file: until now the test itself had put only prop 13
    // there, and reading it back gives all four in the same order.
    track->SavePropsData(true);
    auto read = SaveManager::LoadFromFile(folders.User(SaveManager::TrackProps));
    ASSERT_TRUE(read && *read);
    EXPECT_EQ(Ids(**read), (std::vector<int32_t>{13, 11, 12, 14}));
}

}  // namespace
}  // namespace game
