#include "game/creation/unique_ids.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/scenes/save_test_support.h"

namespace game {
namespace {

using testing::SaveFolders;

TEST(UniqueIds, EveryStoreAddsItsCharacters) {
    SaveFolders folders;
    folders.ShipStartingFiles();
    for (std::string_view name : SaveManager::ShippedFiles) SaveManager::CopyShippedFile(name);
    // MakeRecord gives a character the identity ObjectID + 7.
    ASSERT_TRUE(SaveManager::SaveToFile(
        folders.User(SaveManager::AirenFang),
        {SaveFolders::MakeRecord(10, SaveManager::CharacterID), SaveFolders::MakeRecord(11, 4)}));
    ASSERT_TRUE(SaveManager::SaveToFile(folders.User(SaveManager::NvwuFang),
                                        {SaveFolders::MakeRecord(20, SaveManager::CharacterID)}));
    CreationSlots slots(20);
    slots[6] = std::make_shared<CharacterData>();
    slots[6]->UNIQUE_ID = 900;
    // The track's shipped character has identity 407.
    EXPECT_EQ(StoredUniqueIds(slots), (std::unordered_set<int32_t>{900, 407, 17, 27}));

    // A damaged room adds nothing and stays as it is.
    std::ofstream(folders.User(SaveManager::LongScene)) << "junk";
    EXPECT_EQ(StoredUniqueIds({}), (std::unordered_set<int32_t>{407, 17, 27}));
    EXPECT_FALSE(std::filesystem::exists(folders.User(SaveManager::LongScene) + ".damaged"));
}

TEST(UniqueIds, AFreshIdentityIsNeitherZeroNorTaken) {
    // The identities the generator would give first are all taken.
    engine::Random probe(3);
    std::unordered_set<int32_t> taken = {0};
    for (int i = 0; i < 3; ++i) taken.insert(int32_t(probe.NextU32()));
    const int32_t next = int32_t(probe.NextU32());
    engine::Random random(3);
    const int32_t id = FreshUniqueId(random, taken);
    EXPECT_EQ(id, next);
    EXPECT_NE(id, 0);
    EXPECT_FALSE(taken.contains(id));
}

// The dwarfs' house once shipped its guests without identities: each gets its own, and the files
// are written with them; copies of one character (same identity) stay that character.
TEST(UniqueIds, CharactersWithoutAnIdentityGetTheirOwn) {
    SaveFolders folders;
    folders.ShipStartingFiles();
    for (std::string_view name : SaveManager::ShippedFiles) SaveManager::CopyShippedFile(name);
    auto character = [](int32_t objectId, int32_t uniqueId) {
        auto record = SaveFolders::MakeRecord(objectId, SaveManager::CharacterID);
        record->My_CharacterData->UNIQUE_ID = uniqueId;
        return record;
    };
    ASSERT_TRUE(SaveManager::SaveToFile(
        folders.User(SaveManager::AirenFang),
        {character(1, 0), character(2, 0), SaveFolders::MakeRecord(3, 4), character(4, 70)}));
    ASSERT_TRUE(SaveManager::SaveTrackData({{character(5, 70), character(6, 80)}}));
    CreationSlots slots(20);
    slots[0] = std::make_shared<CharacterData>();
    slots[0]->UNIQUE_ID = 90;

    engine::Random random(5);
    EXPECT_EQ(RepairUniqueIds(random, slots), 2);
    std::vector<int32_t> ids;
    auto room = SaveManager::LoadFromFile(folders.User(SaveManager::AirenFang));
    ASSERT_TRUE(room && *room);
    for (const auto& record : **room)
        if (record->My_CharacterData) ids.push_back(record->My_CharacterData->UNIQUE_ID);
    auto track = SaveManager::LoadTrackData();
    ASSERT_TRUE(track && *track);
    for (const auto& record : (**track)[0]) ids.push_back(record->My_CharacterData->UNIQUE_ID);
    ASSERT_EQ(ids.size(), 5u);
    EXPECT_EQ(std::vector<int32_t>(ids.begin() + 2, ids.end()), (std::vector<int32_t>{70, 70, 80}));
    const std::unordered_set<int32_t> distinct(ids.begin(), ids.end());
    EXPECT_EQ(distinct.size(), 4u);
    EXPECT_FALSE(distinct.contains(0));
    EXPECT_FALSE(distinct.contains(90));

    EXPECT_EQ(RepairUniqueIds(random, slots), 0);  // nothing left to repair
}

}  // namespace
}  // namespace game
