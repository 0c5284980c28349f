// The tray's pages: the track's characters cut into pages that fit the screen, the most recently
// played with first; and the left-to-right order the tray lines its characters up in.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "game/core/mavu_object.h"
#include "game/creation/character_data.h"
#include "game/creation/character_track.h"
#include "game/creation/track_control.h"
#include "game/interaction/camera_controller.h"
#include "game/interaction/find_control.h"
#include "game/scenes/save_test_support.h"

namespace game {
namespace {

using testing::SaveFolders;

std::vector<size_t> PageSizes(const TrackPages& pages) {
    std::vector<size_t> sizes;
    for (const RecordList& page : pages) sizes.push_back(page.size());
    return sizes;
}

// A track of `count` characters (UNIQUE_ID = ObjectID = 1 .. count, LastModifiedTime from
// `played`) on one page, and a camera whose page holds `capacity`.
CharacterTrack* TrackOf(engine::World& world, int count, int capacity,
                        const std::vector<float>& played = {}) {
    RecordList page;
    for (int i = 1; i <= count; ++i) {
        auto record = SaveFolders::MakeRecord(i, SaveManager::CharacterID);
        record->My_CharacterData->UNIQUE_ID = i;
        if (size_t(i - 1) < played.size()) record->LastModifiedTime = played[size_t(i - 1)];
        page.push_back(record);
    }
    EXPECT_TRUE(SaveManager::SaveTrackData({page}));
    world.CreateNode("Main Camera")->AddComponent<CameraController>()->MaxCharacterPerPage =
        capacity;
    return world.CreateNode("CharacterTrack")->AddComponent<CharacterTrack>();
}

TEST(TrackPages, ThePagesHoldAPageFullEachAndTheRestOnTheLast) {
    struct Case {
        int Count, Capacity;
        std::vector<size_t> Sizes;
    };
    const Case cases[] = {
        {23, 6, {6, 6, 6, 5}}, {12, 6, {6, 6}}, {3, 7, {3}},
        {2, 1, {1, 1}},        {0, 6, {0}},  // an empty track still shows one (empty) page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Count << " on pages of " << c.Capacity);
        SaveFolders folders;
        engine::World world;
        CharacterTrack* track = TrackOf(world, c.Count, c.Capacity);
        track->RearrangeDatas();
        EXPECT_EQ(PageSizes(track->Characters), c.Sizes);
        EXPECT_EQ(track->PageActive, std::vector<bool>(c.Sizes.size(), true));
    }
}

TEST(TrackPages, TheMostRecentlyPlayedWithComeFirstThenByIdentity) {
    SaveFolders folders;
    engine::World world;
    // Characters 2 and 4 were picked up last (at the same moment); 1 and 3 never.
    CharacterTrack* track = TrackOf(world, 5, 2, {0, 30.5f, 0, 30.5f, 12});
    track->RearrangeDatas();
    std::vector<int32_t> order;
    for (const RecordList& page : track->Characters) {
        for (const auto& record : page) order.push_back(record->My_CharacterData->UNIQUE_ID);
    }
    EXPECT_EQ(order, (std::vector<int32_t>{2, 4, 5, 1, 3}));
}

// Who is who on a track for the orders: a girl, a boy and a dwarf, in identity order.
struct Who {
    int Id;
    bool Male, Dwarf;
};

CharacterTrack* TrackOfPeople(engine::World& world, const std::vector<Who>& people, int capacity) {
    CharacterTrack* track = TrackOf(world, int(people.size()), capacity);
    for (const auto& record : track->Characters[0]) {
        const Who& who = people[size_t(record->My_CharacterData->UNIQUE_ID - 1)];
        record->My_CharacterData->UNIQUE_ID = who.Id;
        record->My_CharacterData->IsMale = who.Male;
        record->My_CharacterData->IsAiRen = who.Dwarf;
    }
    return track;
}

TEST(TrackPages, EachOrderReachesOnlyItsOwnPartAndFillsFurtherPagesWithTheRest) {
    // Girls 1, 4, 6, 7; boys 2, 5; dwarfs 3 (a dwarf is male) and 8.
    const std::vector<Who> people = {{7, false, false}, {2, true, false}, {3, true, true},
                                     {4, false, false}, {5, true, false}, {6, false, false},
                                     {1, false, false}, {8, false, true}};
    struct Case {
        TrackSort Order;
        std::vector<std::vector<int32_t>> Reached;  // pages a child can reach, in order
        size_t Pages;
    };
    const Case cases[] = {
        {TrackSort::FemaleFirst, {{1, 4, 6}, {7, 8}}, 3},  // the dwarf 8 is not male
        {TrackSort::MaleFirst, {{2, 5}}, 3},
        {TrackSort::AiRenFirst, {{3, 8}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Order));
        SaveFolders folders;
        engine::World world;
        CharacterTrack* track = TrackOfPeople(world, people, 3);
        track->CurrentSort = c.Order;
        track->RearrangeDatas();
        EXPECT_EQ(track->Characters.size(), c.Pages);
        ASSERT_EQ(track->ReachablePages(), int(c.Reached.size()));
        size_t onPages = 0;
        for (size_t page = 0; page < track->Characters.size(); ++page) {
            std::vector<int32_t> ids;
            for (const auto& record : track->Characters[page])
                ids.push_back(record->My_CharacterData->UNIQUE_ID);
            onPages += ids.size();
            if (page < c.Reached.size()) EXPECT_EQ(ids, c.Reached[page]) << page;
        }
        EXPECT_EQ(onPages, people.size()) << "nobody is left out";
    }
}

TEST(TrackPages, AnOrderWithNobodyInItsFirstPartShowsAnEmptyFirstPage) {
    SaveFolders folders;
    engine::World world;
    CharacterTrack* track = TrackOfPeople(world, {{1, false, false}, {2, true, false}}, 6);
    track->CurrentSort = TrackSort::AiRenFirst;
    track->RearrangeDatas();
    ASSERT_EQ(track->Characters.size(), 2u);
    EXPECT_TRUE(track->Characters[0].empty());
    EXPECT_EQ(track->PageActive, (std::vector<bool>{true, false}));
    EXPECT_EQ(track->ReachablePages(), 1);
}

// The orders no button offers put their own part first, by identity, and keep every page within
// reach; the rest follow in no particular order.
TEST(TrackPages, TheOrdersWithoutAButtonPutTheirPartFirstAndSplitNothing) {
    // 1 and 4 round heads, 2 and 5 square ones, 3 pre-made (no head of the editor's).
    const std::optional<std::string> heads[] = {"tou2", "tou", std::nullopt, "tou2", "tou"};
    struct Case {
        TrackSort Order;
        std::vector<int32_t> First;
    };
    const Case cases[] = {
        {TrackSort::RoundHeadFirst, {1, 4}},
        {TrackSort::SquareHeadFirst, {2, 5}},
        {TrackSort::SelfDress, {3, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Order));
        SaveFolders folders;
        engine::World world;
        CharacterTrack* track = TrackOf(world, 5, 2);
        for (const auto& record : track->Characters[0]) {
            CharacterData& look = *record->My_CharacterData;
            look.ID_tou = heads[size_t(look.UNIQUE_ID - 1)];
        }
        track->SelfDressIDs = {5, 3};
        track->CurrentSort = c.Order;
        track->RearrangeDatas();
        EXPECT_EQ(PageSizes(track->Characters), (std::vector<size_t>{2, 2, 1}));
        EXPECT_EQ(track->ReachablePages(), 3);
        std::vector<int32_t> first;
        for (const auto& record : track->Characters[0])
            first.push_back(record->My_CharacterData->UNIQUE_ID);
        EXPECT_EQ(first, c.First);
    }
}

// ForceSort builds the pages again in the order chosen and goes back to the first page.
TEST(TrackPages, ForceSortRebuildsThePagesAndShowsTheFirst) {
    SaveFolders folders;
    engine::World world;
    CharacterTrack* track = TrackOf(world, 5, 2, {0, 0, 0, 0, 9});
    track->Characters = {{}, track->Characters[0]};  // pages as a drop left them
    track->CurrentActiveGroup = 1;
    track->ForceSort();
    EXPECT_EQ(PageSizes(track->Characters), (std::vector<size_t>{2, 2, 1}));
    EXPECT_EQ(track->Characters[0][0]->My_CharacterData->UNIQUE_ID, 5);
    EXPECT_EQ(track->CurrentActiveGroup, 0);
    EXPECT_FALSE(track->LOCK) << "a closed tray brings nothing on";

    track->LOCK = true;  // busy: nothing changes
    track->CurrentActiveGroup = 2;
    track->ForceSort();
    EXPECT_EQ(track->CurrentActiveGroup, 2);
}

TEST(TrackPages, APageChangePastTheReachedPagesIsRefusedAndLeavesThePagesAsTheyWere) {
    SaveFolders folders;
    engine::World world;
    CharacterTrack* track = TrackOf(world, 4, 2);
    track->RearrangeDatas();
    const TrackPages before = track->Characters;
    EXPECT_FALSE(track->SwapPage(true));  // before the first page
    track->CurrentActiveGroup = 1;
    EXPECT_FALSE(track->SwapPage(false));  // past the last
    EXPECT_EQ(track->Characters, before);
    EXPECT_EQ(track->CurrentActiveGroup, 1);
    EXPECT_FALSE(track->LOCK);
}

TEST(TrackPages, XcompareOrdersByExactXEvenWithinOneUnit) {
    engine::World world;
    std::vector<FindControl*> finders;
    for (float x : {3.0f, 2.6f, 2.2f, -5.0f}) {
        engine::Node* root = world.CreateNode("Character");
        root->SetWorldPosition({x, 0, 0});
        engine::World::BuildScope scope(world, root);
        root->AddComponent<MavuObject>();
        finders.push_back(world.CreateNode("Bottom", root)->AddComponent<FindControl>());
    }
    // Less than one unit apart still compares one way only: a strict weak ordering.
    EXPECT_TRUE(Xcompare(finders[2], finders[1]));
    EXPECT_FALSE(Xcompare(finders[1], finders[2]));
    EXPECT_FALSE(Xcompare(finders[1], finders[1]));
    std::vector<FindControl*> sorted = finders;
    std::ranges::sort(sorted, Xcompare);
    EXPECT_EQ(sorted, (std::vector<FindControl*>{finders[3], finders[2], finders[1], finders[0]}));
}

}  // namespace
}  // namespace game
