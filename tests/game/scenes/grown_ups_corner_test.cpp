// The grown-ups' corner in the frame's world: volumes in tenths held to 0..1, heard at once on
// their channels and saved at every change; the buttons that apply now and only those.
#include "game/scenes/grown_ups_corner.h"

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/core/node.h"
#include "frame_world.h"
#include "game/scenes/parental_gate.h"

namespace game {
namespace {

using testing::FrameWorld;

// The tree is searched with a stack, and the first node of that name decides. Being active in the
// hierarchy means that a hidden parent hides it too. A missing name also gives false, so each name
// used below is expected to be shown at least once.
bool Shown(GrownUpsCorner& corner, const std::string& name) {
    std::vector<engine::Node*> stack{&corner.GetNode()};
    while (!stack.empty()) {
        engine::Node* node = stack.back();
        stack.pop_back();
        if (node->Name == name) return node->ActiveInHierarchy();
        for (size_t i = 0; i < node->ChildCount(); ++i) stack.push_back(node->Child(i));
    }
    return false;
}

TEST(GrownUpsCorner, VolumesMoveInTenthsWithinZeroAndOneAreHeardAtOnceAndSaved) {
    FrameWorld frame;
    GrownUpsCorner& corner = *frame.main->Corner;
    int saves = 0;
    corner.SaveSettings = [&] { ++saves; };
    corner.Open();
    engine::Audio& audio = frame.world.Service<engine::Audio>();
    // Each row starts from the held result of the row before. Music goes from 1 to 0.7, then 0.7 -
    // 0.9 stops at 0, and two tenths more give 0.2, which shows that the excess is not remembered.
    const std::tuple<int, int, float, float> steps[] = {
        {-3, 0, 0.7f, 1.0f}, {-9, -1, 0.0f, 0.9f}, {2, 5, 0.2f, 1.0f}, {20, -20, 1.0f, 0.0f}};
    for (const auto& [music, effects, heardMusic, heardEffects] : steps) {
        corner.ChangeMusic(music);
        corner.ChangeEffects(effects);
        EXPECT_FLOAT_EQ(corner.MusicVolume, heardMusic);
        EXPECT_FLOAT_EQ(corner.EffectsVolume, heardEffects);
        EXPECT_FLOAT_EQ(audio.ChannelGain(engine::AudioChannel::Music), heardMusic);
        EXPECT_FLOAT_EQ(audio.ChannelGain(engine::AudioChannel::Effects), heardEffects);
    }
    // Four rows with two changes each make eight saves, so a change of 0 and one cut off at a
    // limit count as well.
    EXPECT_EQ(saves, 8);
}

TEST(GrownUpsCorner, ShowsBringingBackOnlyWhenAResetIsKeptAndTheWayOutOnlyOnASharedScreen) {
    for (const bool kiosk : {false, true}) {
        FrameWorld frame;
        GrownUpsCorner& corner = *frame.main->Corner;
        bool kept = true;
        int quits = 0;
        corner.Kiosk = kiosk;
        corner.CanUndoReset = [&] { return kept; };
        // The exchange returns the old value and leaves false behind, so the first call succeeds
        // and later ones report that nothing is kept. The corner must ask CanUndoReset again
        // afterwards for the button to disappear.
        corner.UndoReset = [&] { return std::exchange(kept, false); };
        corner.Quit = [&] { ++quits; };
        corner.Open();
        EXPECT_TRUE(Shown(corner, "CornerUndoReset"));
        EXPECT_EQ(Shown(corner, "CornerQuit"), kiosk);
        corner.BringBackRooms();
        EXPECT_FALSE(Shown(corner, "CornerUndoReset"));
        corner.BringBackRooms();  // nothing more to bring back
        EXPECT_FALSE(kept);
        corner.Close();
        EXPECT_FALSE(corner.Showing());
        EXPECT_EQ(quits, 0);
    }
}

}  // namespace
}  // namespace game
