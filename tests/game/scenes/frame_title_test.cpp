// The title's skeletons and the bar's opening on fixed 1/60 s frames: the opening picture hands
// over to its two loops, the word layer loops and flies the aeroplane every 15 to 30 s until the
// title is first hidden, and the bar unrolls forwards and rolls up backwards.
#include <gtest/gtest.h>

#include <vector>

#include "engine/skeleton/animation_state.h"
#include "engine/ui/ui_skeleton_graphic.h"
#include "frame_world.h"
#include "game/scenes/open_scene.h"

namespace game {
namespace {

using testing::FrameWorld;

engine::UiSkeletonGraphic* Skeleton(const engine::Handle<engine::Node>& node) {
    return node ? node->GetComponent<engine::UiSkeletonGraphic>() : nullptr;
}

// The name of the animation playing on `track`, or "" when none.
std::string Playing(const engine::UiSkeletonGraphic& skeleton, int track) {
    const engine::TrackEntry* entry = skeleton.GetAnimationState()->GetCurrent(track);
    return entry ? entry->GetAnimation().Name : "";
}

TEST(Title, TheOpeningHandsOverToItsTwoLoopsAndTheWordLayerToItsOwn) {
    FrameWorld frame;
    engine::UiSkeletonGraphic* picture = Skeleton(frame.main->OpeningAnimation);
    engine::UiSkeletonGraphic* word = Skeleton(frame.main->PaiZi);
    ASSERT_TRUE(picture && picture->Ready());
    ASSERT_TRUE(word && word->Ready());
    EXPECT_NE(frame.main->PaiZi->GetComponent<OpenScene>(), nullptr);
    frame.Seconds(Main::LogoTime + 0.1f);
    // Times after the title is shown, in seconds, and what each track plays then.
    struct Moment {
        float at;
        const char* picture0;
        const char* picture1;
        const char* word0;
        const char* word1;
    };
    const Moment moments[] = {{0.1f, "Open", "", "Open", "Feiji1"},
                              {1.5f, "Open", "", "Open", "Feiji1"},
                              {1.8f, "111", "A222", "Loop", "Feiji1"},
                              {12.0f, "111", "A222", "Loop", "Feiji1"}};
    const double shown = frame.Now() - 0.1;
    for (const Moment& m : moments) {
        frame.Until([&] { return frame.Now() - shown >= m.at; });
        EXPECT_EQ(Playing(*picture, 0), m.picture0) << m.at;
        EXPECT_EQ(Playing(*picture, 1), m.picture1) << m.at;
        EXPECT_EQ(Playing(*word, 0), m.word0) << m.at;
        EXPECT_EQ(Playing(*word, 1), m.word1) << m.at;
    }
    for (int track : {0, 1}) EXPECT_TRUE(picture->GetAnimationState()->GetCurrent(track)->Loop);
    EXPECT_TRUE(word->GetAnimationState()->GetCurrent(0)->Loop);
    EXPECT_FALSE(word->GetAnimationState()->GetCurrent(1)->Loop);
    EXPECT_EQ(frame.loading->CurrentShowingObject.Get(), frame.main->OpeningAnimation.Get());
}

TEST(Title, TheAeroplaneFliesEveryFifteenToThirtySecondsUntilTheTitleIsFirstHidden) {
    FrameWorld frame;
    frame.Seconds(Main::LogoTime + 0.1f);
    engine::UiSkeletonGraphic* word = Skeleton(frame.main->PaiZi);
    ASSERT_TRUE(word);
    // When each flight starts: a new Feiji1 entry on track 1.
    std::vector<double> flights;
    const engine::TrackEntry* last = nullptr;
    auto watch = [&] {
        const engine::TrackEntry* entry = word->GetAnimationState()->GetCurrent(1);
        if (entry && entry != last && entry->TrackTime() < FrameWorld::Dt * 1.5f)
            flights.push_back(frame.Now());
        last = entry;
    };
    watch();
    for (int i = 0; i < int(200 / FrameWorld::Dt); ++i) {
        frame.Frame();
        watch();
    }
    ASSERT_GE(flights.size(), 7u);
    for (size_t i = 1; i < flights.size(); ++i) {
        const double gap = flights[i] - flights[i - 1];
        EXPECT_GE(gap, OpenScene::MinFlightGap - 1e-3) << i;
        EXPECT_LE(gap, OpenScene::MaxFlightGap + FrameWorld::Dt + 1e-3) << i;
    }
    // Hidden once (a scene change), the play stays over when the title comes back.
    SetShown(frame.main->OpeningAnimation, false);
    frame.Frame();
    SetShown(frame.main->OpeningAnimation, true);
    const size_t before = flights.size();
    for (int i = 0; i < int(40 / FrameWorld::Dt); ++i) {
        frame.Frame();
        watch();
    }
    EXPECT_EQ(flights.size(), before);
}

TEST(Title, TheBarUnrollsForwardsToOpenAndBackwardsToClose) {
    FrameWorld frame;
    frame.EnterLongScene();
    Main& main = *frame.main;
    engine::UiSkeletonGraphic* opening = Skeleton(main.NaviAnimation);
    ASSERT_TRUE(opening && opening->Ready());
    struct Case {
        bool open;
        float firstBoardWidth;  // the board's x scale in the first frame shown
        bool barShownAfter;
    };
    // Closed first, then open again: the board starts narrow (1/16) to open and full to close.
    for (const Case c : {Case{false, 1, false}, Case{true, 0.0625f, true}}) {
        main.SetNavi(c.open);
        ASSERT_TRUE(IsShown(main.NaviAnimation));
        EXPECT_EQ(Playing(*opening, 0), main.NaviOpen);
        EXPECT_EQ(opening->GetAnimationState()->GetCurrent(0)->Reverse, !c.open);
        // Posed for the frame it first shows in.
        EXPECT_NEAR(opening->GetSkeleton()->FindBone("board")->ScaleX, c.firstBoardWidth, 1e-3)
            << c.open;
        frame.Seconds(Main::NaviAnimationTime / 2);
        const float half = opening->GetSkeleton()->FindBone("board")->ScaleX;
        EXPECT_GT(half, 0.1f) << c.open;
        EXPECT_LT(half, 1.0f) << c.open;
        frame.Seconds(Main::NaviAnimationTime / 2 + 0.05f);
        EXPECT_FALSE(IsShown(main.NaviAnimation)) << c.open;
        EXPECT_EQ(Playing(*opening, 0), "") << c.open;
        EXPECT_EQ(IsShown(main.NaviParent), c.barShownAfter) << c.open;
        EXPECT_FALSE(main.NaviLock);
    }
}

}  // namespace
}  // namespace game
