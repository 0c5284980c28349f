// The loading service's sequences on fixed 1/60 s frames: their timings, what each change saves
// and shows, the loading pictures, and changes that always end.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/ui/ui_image.h"
#include "frame_world.h"
#include "game/core/sound_manager.h"
#include "game/interaction/input_manager.h"

namespace game {
namespace {

using testing::FrameWorld;
// Each wait may end a frame late, the fades a frame later still as their counters run down.
constexpr double kTolerance = 6 * FrameWorld::Dt;

// The time is measured in stages, each added to the one before, so covered, built and entered all
// count from the request. The tolerance of six frames is 0.1 s. Loading turns false while the
// screen is still fully shown, so the end of the change and the end of the cover are checked
// separately.
TEST(LoadingCtrl, EnteringARoomCoversLoadsSettlesAndUncoversOnTime) {
    FrameWorld frame;
    frame.Seconds(Main::LogoTime + 0.1f);
    // The recorded load copies this count when it begins, so it has to be set before the cover is
    // complete. Twelve frames add 12/60 = 0.2 s between the start of the load and the settling.
    frame.LoadFrames = 12;
    LoadingCtrl& loading = *frame.loading;
    loading.LoadScene(1);
    EXPECT_TRUE(loading.Loading);
    // The cover starts with the request.
    EXPECT_GT(loading.LoadingScreenAlpha(), 0);
    const double covered = frame.Until([&] { return loading.LoadingScreenShowing(); });
    EXPECT_NEAR(covered, LoadingCtrl::FadeTime, kTolerance);
    EXPECT_FLOAT_EQ(loading.LoadingScreenAlpha(), 1);
    // Until returns 0 when its condition already holds, so built stays close to covered: the scene
    // load must begin as soon as the screen is opaque, and not before.
    const double built = covered + frame.Until([&] { return !frame.built.empty(); });
    EXPECT_NEAR(built, LoadingCtrl::FadeTime, kTolerance);
    EXPECT_EQ(frame.built, std::vector<int>{1});
    EXPECT_TRUE(frame.saved.empty());  // the start button saves nothing
    const double entered = built + frame.Until([&] { return !loading.Loading; });
    EXPECT_NEAR(entered, LoadingCtrl::FadeTime + 12 * FrameWorld::Dt + LoadingCtrl::RoomSettleTime,
                kTolerance);
    EXPECT_EQ(loading.CurrentScene, 1);
    // The screen keeps blocking touches for the whole fade-out.
    EXPECT_TRUE(loading.LoadingScreenShowing());
    EXPECT_FALSE(frame.main->CanCameraMove());
    const double uncovered = frame.Until([&] { return !loading.LoadingScreenShowing(); });
    EXPECT_NEAR(uncovered, LoadingCtrl::FadeTime, kTolerance);
    EXPECT_FLOAT_EQ(loading.LoadingScreenAlpha(), 0);
    EXPECT_TRUE(frame.main->CanCameraMove());
}

TEST(LoadingCtrl, TheStartEntersTheLongSceneWithTheBarOpenAtTargetOne) {
    FrameWorld frame;
    // This returns once the change is over, the screen is gone and the bar is unlocked, so the
    // checks below see the settled state. Its wait is limited to 20 s, so a change that hangs
    // shows up as failed expectations.
    frame.EnterLongScene();
    EXPECT_EQ(frame.loading->CurrentScene, 1);
    EXPECT_TRUE(frame.main->NaviOpenNow());
    EXPECT_FLOAT_EQ(frame.camera->GetNode().WorldPosition().x, Main::TargetXs[1]);
    EXPECT_FALSE(IsShown(frame.main->OpeningAnimation));
    EXPECT_FALSE(IsShown(frame.main->PrivacyButton));
    EXPECT_FALSE(IsShown(frame.main->ResetButton));
}

TEST(LoadingCtrl, ArrivingInTheLongSceneJumpsToTheTargetOfTheSceneLeft) {
    struct Case {
        int from;
        int target;
    };
    // Leaving scene 2 must end at TargetXs[4], scene 3 at TargetXs[0] and scene 4 at TargetXs[1].
    // Each case takes a new world, so neither the camera's place nor the recorded saves carry
    // over.
    for (const Case c : {Case{2, 4}, Case{3, 0}, Case{4, 1}}) {
        FrameWorld frame;
        frame.EnterLongScene();
        // Writing the scene number directly makes the service believe the player is there, without
        // going through a whole change first. The service reads it to decide what to save and
        // where to arrive.
        frame.loading->CurrentScene = c.from;
        frame.loading->LoadSceneFromScene(1);
        if (LoadingCtrl::IsRoom(c.from)) EXPECT_EQ(frame.saved, std::vector<int>{c.from});
        EXPECT_TRUE(IsShown(frame.main->HomeButton)) << "shown at once when going to the street";
        // The change and the bar's animation end at different times, so both must be over before
        // the camera is read.
        frame.Until([&] { return !frame.loading->Loading && !frame.main->NaviLock; });
        frame.Frame();
        EXPECT_FLOAT_EQ(frame.camera->GetNode().WorldPosition().x, Main::TargetXs[c.target])
            << "from scene " << c.from;
    }
}

TEST(LoadingCtrl, TheHomeButtonIsHiddenWhileEnteringAHouseAndStaysHiddenForTheSelection) {
    for (const int to : {2, 4}) {
        FrameWorld frame;
        frame.EnterLongScene();
        frame.loading->CurrentScene = 2;  // the selection remembers the scene it was entered from
        // The value -2 is no scene, and -1 already stands for the title, so finding it unchanged
        // proves that the hook was not called.
        int preScene = -2;
        frame.loading->SetSelectionPreScene = [&](int scene) { preScene = scene; };
        frame.loading->LoadSceneFromScene(to);
        EXPECT_EQ(frame.saved, std::vector<int>{2});
        EXPECT_FALSE(IsShown(frame.main->HomeButton));
        const double took = frame.Until([&] { return !frame.loading->Loading; });
        // Covering, then the settling of a house, or 0.5 + 1 s for the selection.
        EXPECT_NEAR(took, LoadingCtrl::FadeTime + (to == 4 ? 1.5 : LoadingCtrl::RoomSettleTime),
                    kTolerance);
        // A house gets the home button back when the change ends, while the selection keeps it
        // hidden. The hook follows the same split: it receives 2, the scene left, for the
        // selection and is not called for a house.
        EXPECT_EQ(IsShown(frame.main->HomeButton), to != 4);
        EXPECT_EQ(preScene, to == 4 ? 2 : -2);
        EXPECT_EQ(frame.loading->CurrentScene, to);
    }
}

TEST(LoadingCtrl, ARequestDuringAChangeIsIgnored) {
    FrameWorld frame;
    frame.EnterLongScene();
    frame.loading->LoadSceneFromScene(2);
    // One second in, the change to scene 2 is still running. All three ways of asking for a change
    // are then tried, and one that got through would add a scene to built or a second entry to
    // saved.
    frame.Seconds(1);
    frame.loading->LoadSceneFromScene(3);
    frame.loading->LoadScene(3);
    frame.loading->LoadUIElement();
    frame.Until([&] { return !frame.loading->Loading; });
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(frame.built, (std::vector<int>{1, 2}));
    EXPECT_EQ(frame.saved, std::vector<int>{1});
    EXPECT_EQ(frame.loading->CurrentScene, 2);
}

// Unlike entering a room, this change keeps Loading true through the fade-out, so its length is
// one fade, one second and another fade, and the screen is already gone when it ends.
TEST(LoadingCtrl, BackToTheTitleSavesTheStreetAndEndsOnlyAfterTheFadeOut) {
    FrameWorld frame;
    frame.EnterLongScene();
    frame.loading->LoadUIElement();
    EXPECT_EQ(frame.saved, std::vector<int>{1});
    // No frame has run since the call, so the save, the new scene number and the closing of the
    // bar must all happen within the call itself.
    EXPECT_EQ(frame.loading->CurrentScene, -1);
    EXPECT_TRUE(frame.main->NaviLock) << "the bar closes";
    const double took = frame.Until([&] { return !frame.loading->Loading; });
    EXPECT_NEAR(took, LoadingCtrl::FadeTime + 1 + LoadingCtrl::FadeTime, kTolerance);
    EXPECT_FALSE(frame.loading->LoadingScreenShowing());
    // Scene 4 is loaded as the stage behind the title, yet CurrentScene stays -1, so the number of
    // the scene built and the current scene differ here.
    EXPECT_EQ(frame.built, (std::vector<int>{1, 4}));
    EXPECT_TRUE(IsShown(frame.main->OpeningAnimation));
    EXPECT_TRUE(IsShown(frame.main->PrivacyButton));
    EXPECT_FALSE(IsShown(frame.main->HomeButton));
    EXPECT_FALSE(frame.main->NaviOpenNow());
    EXPECT_EQ(frame.loading->CurrentScene, -1);
}

TEST(LoadingCtrl, HeldObjectsAreReleasedBeforeTheRoomIsSaved) {
    FrameWorld frame;
    frame.EnterLongScene();
    auto* input = frame.world.CreateNode("input")->AddComponent<InputManager>();
    input->Touches[0].InSelection = true;
    bool releasedFirst = false;
    // The hook reads the touch at the very moment of saving, which is what proves the order. The
    // flag starts false, so a save that never happens fails the test as well.
    frame.loading->SaveRoom = [&](int) { releasedFirst = !input->Touches[0].InSelection; };
    frame.loading->LoadSceneFromScene(2);
    EXPECT_TRUE(releasedFirst);
    EXPECT_TRUE(input->Touches[0].Inert);
}

TEST(LoadingCtrl, TwoPicturesAlternateAtMostEveryTenthOfASecondWhileTheSceneLoads) {
    FrameWorld frame;
    frame.Seconds(Main::LogoTime + 0.1f);
    // Room 3 has no third picture of its own, so the two take turns.
    frame.loading->RandomImages = {"a.svg", "b.svg"};
    // Sixty frames keep the load going for a second, long enough for several changes of picture.
    frame.LoadFrames = 60;
    frame.loading->LoadScene(3);
    // Counting starts once the load has begun, so pictures chosen while the screen was still
    // covering are left out.
    frame.Until([&] { return !frame.built.empty(); });
    std::vector<std::pair<double, std::string>> changes;
    std::string shown = frame.loading->LoadingFill->Sprite;
    while (frame.loading->Loading) {
        frame.Frame();
        if (frame.loading->LoadingFill->Sprite != shown) {
            shown = frame.loading->LoadingFill->Sprite;
            changes.emplace_back(frame.Now(), shown);
        }
    }
    // Without enough changes the loop below would check little or nothing, so the test stops here.
    // The 1e-6 in that loop absorbs rounding in the summed frame times.
    ASSERT_GE(changes.size(), 5u);
    for (size_t i = 1; i < changes.size(); ++i) {
        EXPECT_NE(changes[i].second, changes[i - 1].second);
        EXPECT_GT(changes[i].first - changes[i - 1].first, 0.1 - 1e-6);
    }
}

TEST(LoadingCtrl, EachRoomShowsItsOwnPictureAllTheWay) {
    for (int room = 1; room <= 3; ++room) {
        SCOPED_TRACE(room);
        FrameWorld frame;
        frame.Seconds(Main::LogoTime + 0.1f);
        const std::vector<std::string> images = {"street.svg", "dwarfs.svg", "witch.svg"};
        frame.loading->RandomImages = images;
        frame.LoadFrames = 60;
        // Room numbers start at 1 and the list at 0, so room 2 must show images[1], dwarfs.svg.
        // The check is repeated on each frame until Loading ends, which catches a picture that
        // changes halfway.
        frame.loading->LoadScene(room);
        frame.Frame();
        while (frame.loading->Loading) {
            EXPECT_EQ(frame.loading->LoadingFill->Sprite, images[size_t(room - 1)]);
            frame.Frame();
        }
    }
}

TEST(LoadingCtrl, WithFewerThanTwoPicturesTheFirstIsShown) {
    FrameWorld frame;
    for (const auto& images : {std::vector<std::string>{}, std::vector<std::string>{"only.svg"}}) {
        frame.loading->RandomImages = images;
        // Both lists are tried on the same world, so the index is put back to 0 before each.
        frame.loading->LoadIndex = 0;
        frame.loading->GetNewIndex();  // would never end looking for another picture
        EXPECT_EQ(frame.loading->LoadIndex, 0);
    }
}

TEST(LoadingCtrl, ARoomThatCannotBeRestoredStillEndsUncoveredAndPlayable) {
    struct Case {
        const char* name;
        std::function<bool(int)> loadRoom;
        const char* logged;
    };
    // The second loader needs its written return type: a lambda that only throws would otherwise
    // return void and not fit the bool signature.
    const Case cases[] = {
        {"unreadable file", [](int) { return false; }, "could not be restored in full"},
        {"rebuild throws", [](int) -> bool { throw std::runtime_error("bad record"); },
         "bad record"},
    };
    for (const Case& c : cases) {
        FrameWorld frame;
        // The capture is set up before the change starts, so the warning logged on the way is in
        // it.
        engine::LogCapture log;
        frame.loading->LoadRoom = c.loadRoom;
        frame.EnterLongScene();
        EXPECT_FALSE(frame.loading->Loading) << c.name;
        EXPECT_FALSE(frame.loading->LoadingScreenShowing()) << c.name;
        EXPECT_TRUE(frame.main->CanCameraMove()) << c.name;
        EXPECT_EQ(frame.loading->CurrentScene, 1) << c.name;
        EXPECT_TRUE(log.Contains(c.logged, engine::LogLevel::Warning)) << c.name;
    }
}

TEST(LoadingCtrl, ASceneLoadThatThrowsStillEnds) {
    FrameWorld frame;
    engine::LogCapture log;
    // Here the failure comes before there is any load to poll. The change must still run to its
    // end, and this one is logged as an error where a room that cannot be restored gives only a
    // warning.
    frame.loading->BeginSceneLoad = [](engine::World&, int) -> std::function<bool()> {
        throw std::runtime_error("no such scene");
    };
    frame.EnterLongScene();
    EXPECT_FALSE(frame.loading->Loading);
    EXPECT_FALSE(frame.loading->LoadingScreenShowing());
    EXPECT_TRUE(log.Contains("no such scene", engine::LogLevel::Error));
}

TEST(LoadingCtrl, TheMusicFollowsTheSceneAndTheSoundManagerSeesTheChange) {
    FrameWorld frame;
    // The lines below call this hook, so the test stops if nothing has set it. It is asked again
    // after the change, because the sound manager has to see the current state and not that of the
    // first call.
    ASSERT_TRUE(SoundManager::LoadingService);
    frame.Seconds(Main::LogoTime + 0.1f);
    frame.loading->LoadScene(1);
    EXPECT_TRUE(SoundManager::LoadingService().Loading);
    frame.Until([&] { return !frame.loading->Loading; });
    EXPECT_EQ(SoundManager::LoadingService().CurrentScene, 1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The selection is built into scene 4 when it is entered, never into scene 4 as the stage
// behind the title.
TEST(LoadingCtrl, SceneFourIsCompletedWhenEnteredNotBehindTheTitle) {
    FrameWorld frame;
    frame.EnterLongScene();
    std::vector<int> completed;
    // The hook is replaced only after the long scene has been entered, so the list holds nothing
    // from the start. Returning to the title also loads scene 4 but must leave the list empty;
    // entering scene 4 afterwards adds exactly one 4.
    frame.loading->CompleteScene = [&](engine::World&, int scene) { completed.push_back(scene); };
    frame.loading->LoadUIElement();
    frame.Until([&] { return !frame.loading->Loading; });
    EXPECT_TRUE(completed.empty());
    frame.loading->LoadSceneFromScene(4);
    frame.Until([&] { return !frame.loading->Loading; });
    EXPECT_EQ(completed, std::vector<int>{4});
}

}  // namespace
}  // namespace game
