// Saving the room shown after a prop is released and when the game quits.
#include "game/scenes/room_autosave.h"

#include <gtest/gtest.h>

#include "game/scenes/loading_ctrl.h"
#include "save_test_support.h"

namespace game {
namespace {

using testing::MakeProp;
using testing::SaveFolders;

struct AutosaveTest : ::testing::Test {
    SaveFolders folders;
    engine::World world;
    LoadingCtrl* loading = world.CreateNode("Loading")->AddComponent<LoadingCtrl>();
    RoomAutosave* autosave = world.CreateNode("Saves")->AddComponent<RoomAutosave>();
    MavuObject* cup = MakeProp(world, "cup", {1, 0}, 5, 2, testing::PropParts::Touchable());
    TouchControl* touch = cup->GetMavuFunction<TouchControl>();

    AutosaveTest() {
        loading->CurrentScene = 3;
        autosave->WatchReleases();
        world.Step(0.02f);
    }
    // Where the room file has the cup, or a note that it has none.
    std::string SavedX() {
        auto read = SaveManager::LoadFromFile(folders.User(SaveManager::NvwuFang));
        if (!read || !*read || (*read)->empty()) return "no save";
        return fmt::format("{}", (**read)[0]->x);
    }
    void RunUntil(double time) {
        while (world.Time().Now + 1e-9 < time) world.Step(0.02f);
    }
    void Release(float x) {
        cup->GetNode().SetWorldPosition({x, 0, 50});
        touch->OnDeTouch();
    }
};

TEST_F(AutosaveTest, AReleaseSavesTheRoomOnceThePropHasSettledAtMostEveryFewSeconds) {
    const double start = world.Time().Now;
    Release(2);
    RunUntil(start + 0.45);
    EXPECT_EQ(SavedX(), "no save");
    RunUntil(start + 0.55);
    EXPECT_EQ(SavedX(), "2");

    // Releases soon after wait for the interval, and join into one save.
    Release(3);
    RunUntil(start + 1.0);
    Release(4);
    RunUntil(start + 3.45);
    EXPECT_EQ(SavedX(), "2");
    RunUntil(start + 3.55);
    EXPECT_EQ(SavedX(), "4");
    cup->GetNode().SetWorldPosition({9, 0, 50});
    RunUntil(start + 8);
    EXPECT_EQ(SavedX(), "4");  // nothing released since
}

TEST_F(AutosaveTest, JoiningTwiceSavesOnce) {
    autosave->WatchReleases();
    autosave->Watch(*touch);
    EXPECT_EQ(touch->DeTouchCallBacks.size(), 1u);
}

TEST_F(AutosaveTest, OnlyARoomShownAndSettledIsSaved) {
    EXPECT_TRUE(autosave->SaveRoomNow());
    EXPECT_EQ(SavedX(), "1");
    cup->GetNode().SetWorldPosition({6, 0, 50});
    loading->Loading = true;  // a scene change saves the room itself
    EXPECT_FALSE(autosave->SaveRoomNow());
    loading->Loading = false;
    for (int scene : {0, 4}) {
        loading->CurrentScene = scene;
        EXPECT_FALSE(autosave->SaveRoomNow()) << scene;
    }
    EXPECT_EQ(SavedX(), "1");
}

}  // namespace
}  // namespace game
