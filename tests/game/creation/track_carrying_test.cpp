// Carrying between rooms on the track's records: entering a room puts the other rooms'
// characters and what they hold on the track; leaving it leaves every character in one place.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/creation/character_track.h"
#include "game/scenes/save_test_support.h"

namespace game {
namespace {

using testing::SaveFolders;

std::shared_ptr<ObjectSaveData> Character(int32_t objectId, int32_t uniqueId) {
    auto record = SaveFolders::MakeRecord(objectId, SaveManager::CharacterID);
    record->My_CharacterData->UNIQUE_ID = uniqueId;
    return record;
}

std::shared_ptr<ObjectSaveData> Prop(int32_t objectId, int32_t on = 0) {
    auto record = SaveFolders::MakeRecord(objectId, 2);
    record->Attaching = on != 0;
    record->ParentObjectID = on;
    return record;
}

std::vector<int32_t> Ids(const RecordList& records) {
    std::vector<int32_t> ids;
    for (const auto& record : records) ids.push_back(record->ObjectID);
    return ids;
}

std::vector<int32_t> RoomIds(int scene) {
    auto read = SaveManager::LoadFromFile(SaveManager::UserFile(SaveManager::RoomFile(scene)));
    return read && *read ? Ids(**read) : std::vector<int32_t>{-1};
}

// The street holds two characters, one with a cup holding a spoon, and a bench; the witch's
// house two characters, one with a hat; the dwarfs' house one and a plate. The track holds
// character 90 on its one page.
class TrackCarrying : public ::testing::Test {
protected:
    void SetUp() override {
        folders.ShipStartingFiles();
        ASSERT_TRUE(SaveManager::SaveToFile(
            folders.User(SaveManager::LongScene),
            {Character(11, 111), Prop(12, 11), Character(13, 113), Prop(14), Prop(15, 12)}));
        ASSERT_TRUE(SaveManager::SaveToFile(folders.User(SaveManager::AirenFang),
                                            {Character(21, 121), Prop(22)}));
        ASSERT_TRUE(
            SaveManager::SaveToFile(folders.User(SaveManager::NvwuFang),
                                    {Character(31, 131), Character(32, 132), Prop(33, 32)}));
        ASSERT_TRUE(SaveManager::SaveTrackData({{Character(90, 190)}}));
        ASSERT_TRUE(SaveManager::SaveTrackProps({}));
        track = world.CreateNode("CharacterTrack")->AddComponent<CharacterTrack>();
    }

    SaveFolders folders;
    engine::World world;
    CharacterTrack* track = nullptr;
};

TEST_F(TrackCarrying, EnteringARoomBringsTheOtherRoomsCharactersWithWhatTheyHold) {
    struct Case {
        int Scene;
        std::vector<int32_t> Page;
        std::vector<int32_t> Props;
    };
    const Case cases[] = {
        {2, {90, 11, 13, 31, 32}, {12, 15, 33}},
        {1, {90, 21, 31, 32}, {33}},
        // Not a room: the character selection, the title.
        {4, {90}, {}},
        {0, {90}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Scene);
        track->ResetData();
        track->AddDataFromOtherScene(c.Scene);
        ASSERT_EQ(track->Characters.size(), 1u);
        EXPECT_EQ(Ids(track->Characters[0]), c.Page);
        EXPECT_EQ(Ids(track->TrackProps), c.Props);
    }
}

TEST_F(TrackCarrying, LeavingARoomUntouchedPutsEveryoneBackWhereTheyWere) {
    track->AddDataFromOtherScene(2);
    track->TrimData(2);
    EXPECT_EQ(Ids(track->Characters[0]), (std::vector<int32_t>{90}));
    EXPECT_TRUE(track->TrackProps.empty());
    // What rode on the track for a while comes back after the rest.
    EXPECT_EQ(RoomIds(1), (std::vector<int32_t>{11, 13, 14, 12, 15}));
    EXPECT_EQ(RoomIds(2), (std::vector<int32_t>{21, 22}));
    EXPECT_EQ(RoomIds(3), (std::vector<int32_t>{31, 32, 33}));
}

// Character 11 with its cup and spoon was fetched from the tray into the dwarfs' house (its room
// file, just written, holds them), and the track character 90 put down there too.
TEST_F(TrackCarrying, ACharacterCarriedIntoARoomIsInThatRoomOnly) {
    track->AddDataFromOtherScene(2);
    ASSERT_TRUE(SaveManager::SaveToFile(folders.User(SaveManager::AirenFang),
                                        {Character(21, 121), Prop(22), Character(11, 111),
                                         Prop(12, 11), Prop(15, 12), Character(90, 190)}));
    track->TrimData(2);
    EXPECT_EQ(RoomIds(1), (std::vector<int32_t>{13, 14}));
    EXPECT_EQ(RoomIds(2), (std::vector<int32_t>{21, 22, 11, 90, 12, 15}));
    EXPECT_EQ(RoomIds(3), (std::vector<int32_t>{31, 32, 33}));
    EXPECT_TRUE(track->Characters[0].empty());
    EXPECT_TRUE(track->TrackProps.empty());
}

// A prop riding on the track (held by character 21's hand before it was put down in the street)
// goes into the file of the room where its carrier stands.
TEST_F(TrackCarrying, ATrackPropOnACharacterInARoomMovesIntoThatRoom) {
    track->TrackProps = {Prop(40, 21), Prop(41, 40), Prop(42, 90)};
    track->TrimData(1);
    EXPECT_EQ(Ids(track->TrackProps), (std::vector<int32_t>{42}));
    EXPECT_EQ(RoomIds(2), (std::vector<int32_t>{21, 22, 40, 41}));
    EXPECT_EQ(RoomIds(1), (std::vector<int32_t>{11, 12, 13, 14, 15}));
}

// A game killed between writing a room and the track may leave a character (21, with the plate
// 22 it was given) in both: entering that room takes it off the track, with its props.
TEST_F(TrackCarrying, EnteringARoomTakesWhatStandsThereOffTheTrack) {
    track->Characters = {{Character(90, 190), Character(21, 121)}};
    track->TrackProps = {Prop(22, 21), Prop(42, 90)};
    track->AddDataFromOtherScene(2);
    EXPECT_EQ(Ids(track->Characters[0]), (std::vector<int32_t>{90, 11, 13, 31, 32}));
    EXPECT_EQ(Ids(track->TrackProps), (std::vector<int32_t>{42, 12, 15, 33}));
}

// Written mid-room, the track's files hold what rides on the track and stands in no room; the
// records in memory stay as they are, so the tray still offers the other rooms' characters.
TEST_F(TrackCarrying, SavingMidRoomWritesOnlyWhatStandsInNoRoom) {
    track->AddDataFromOtherScene(2);
    track->TrackProps.push_back(Prop(42, 90));
    track->SaveNow(2);
    auto pages = SaveManager::LoadTrackData();
    ASSERT_TRUE(pages && *pages);
    ASSERT_EQ((*pages)->size(), 1u);
    EXPECT_EQ(Ids((**pages)[0]), (std::vector<int32_t>{90}));
    auto props = SaveManager::LoadFromFile(folders.User(SaveManager::TrackProps));
    ASSERT_TRUE(props && *props);
    EXPECT_EQ(Ids(**props), (std::vector<int32_t>{42}));
    EXPECT_EQ(Ids(track->Characters[0]), (std::vector<int32_t>{90, 11, 13, 31, 32}));
    EXPECT_EQ(Ids(track->TrackProps), (std::vector<int32_t>{12, 15, 33, 42}));
    EXPECT_EQ(RoomIds(1), (std::vector<int32_t>{11, 12, 13, 14, 15}));
}

// The cup that character 11 holds came onto the tray earlier and was carried about there; the
// room is then entered again (a room change with the tray's props not yet put back). The cup and
// its spoon ride on the track once, as the tray left them, and go back into the street once;
// no character is on a page twice.
TEST_F(TrackCarrying, APropAlreadyOnTheTrackIsNotTakenASecondTime) {
    auto carried = Prop(12, 11);
    carried->x = 7.5f;
    track->TrackProps = {carried};
    track->AddDataFromOtherScene(2);
    track->AddDataFromOtherScene(2);
    EXPECT_EQ(Ids(track->Characters[0]), (std::vector<int32_t>{90, 11, 13, 31, 32}));
    EXPECT_EQ(Ids(track->TrackProps), (std::vector<int32_t>{12, 15, 33}));
    EXPECT_EQ(track->TrackProps.front(), carried);
    track->TrimData(2);
    EXPECT_EQ(RoomIds(1), (std::vector<int32_t>{11, 13, 14, 12, 15}));
    EXPECT_EQ(RoomIds(3), (std::vector<int32_t>{31, 32, 33}));
    EXPECT_TRUE(track->TrackProps.empty());
}

TEST_F(TrackCarrying, ADamagedRoomIsLeftAsItIs) {
    testing::WriteBytes(folders.User(SaveManager::NvwuFang), "junk");
    track->AddDataFromOtherScene(2);
    EXPECT_EQ(Ids(track->Characters[0]), (std::vector<int32_t>{90, 11, 13}));
    track->TrimData(2);
    EXPECT_EQ(testing::FileBytes(folders.User(SaveManager::NvwuFang)),
              (std::vector<uint8_t>{'j', 'u', 'n', 'k'}));
    EXPECT_EQ(RoomIds(1), (std::vector<int32_t>{11, 13, 14, 12, 15}));
    EXPECT_EQ(Ids(track->Characters[0]), (std::vector<int32_t>{90}));
}

}  // namespace
}  // namespace game
