#include "game/creation/character_track.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/creation/character_data.h"
#include "game/scenes/save_test_support.h"

namespace game {
namespace {

using testing::SaveFolders;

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
    ASSERT_TRUE(pages && *pages);
    ASSERT_EQ((**pages)[0].size(), 2u);
    const ObjectSaveData& record = *(**pages)[0][1];
    EXPECT_EQ(record.PrefabID, SaveManager::CharacterID);
    EXPECT_EQ(record.ObjectID, 0);
    EXPECT_EQ(record.My_CharacterData->UNIQUE_ID, 42);
    EXPECT_EQ(record.My_CharacterData->ID_toufa, 1);
    EXPECT_EQ(track->Characters[0][1]->My_CharacterData->ID_toufa, 1);
}

TEST(CharacterTrack, AnEmptyTrackGetsAPageForANewCharacter) {
    SaveFolders folders;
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
    again->My_CharacterData->UNIQUE_ID = a->My_CharacterData->UNIQUE_ID;
    a->My_CharacterData->ClothIndex = 6;
    a->My_CharacterData->ChangeSize = true;
    ASSERT_TRUE(SaveManager::SaveTrackData({{a, b}, {again}}));
    engine::World world;
    CharacterTrack* track = StartTrack(world);

    CharacterData edited;
    edited.InitData();
    edited.UNIQUE_ID = a->My_CharacterData->UNIQUE_ID;
    edited.ID_skin = 17;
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

}  // namespace
}  // namespace game
