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

}  // namespace
}  // namespace game
