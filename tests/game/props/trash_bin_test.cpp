// The trash bin: a prop dropped into it rises 2 units above the bin, sinks into it shrinking and
// is gone, and the room is saved without it; a character, or anything carrying one, stays.
#include <gtest/gtest.h>

#include "game/interaction/placement_companions.h"
#include "game/interaction/placement_room.h"
#include "game/props/rides/trash_bin_control.h"
#include "game/scenes/room_autosave.h"

namespace game {
namespace {

using testing::PlacementRoom;
using testing::Prop;
using testing::PropSpec;

// Drops props into a bin built in a bare placement room and watches what the bin's control does
// with them over the next frames. The fixture makes the bin and the autosave anew for each test;
// DropIn brings a prop onto the bin by grab, drag and release, and the test then steps frames and
// reads the bin's base, its Trashes list and the prop's node. One test follows a cup until its
// node is gone, the other finds a villager, alone or on a tray, still on the bin two seconds
// later.
class TrashBinTest : public ::testing::Test {
protected:
    TrashBinTest() {
        autosave = room.world.CreateNode("autosave")->AddComponent<RoomAutosave>();
        PropSpec spec{"bin", {0, 0}, {1.2f, 1.4f}, {{{0, 0.7f}, {1, 0.3f}}}};
        spec.Selectable = false;
        spec.Build = [](engine::Node& root) { root.AddComponent<TrashBinControl>(); };
        bin = room.Add(spec);
        bin.Base()->SnapWithHuman = true;
    }

    void DropIn(Prop& p) {
        room.Frame();
        room.Grab(p, p.FootPosition());
        room.DragTo(p, {0, 2.5f});
        room.Release(p);
        room.Frame();
        // A failure here returns from DropIn only; the calling test carries on with its own
        // checks.
        ASSERT_EQ(p.On(), bin.Base());
    }

    TrashBinControl& Bin() { return *bin.Node->GetComponent<TrashBinControl>(); }

    PlacementRoom room;
    RoomAutosave* autosave = nullptr;
    Prop bin;
};

TEST_F(TrashBinTest, APropRisesSinksAndIsGoneAndTheRoomIsSavedWithoutIt) {
    Prop cup = room.Add(PropSpec{"cup", {5, 0}, {0.5f, 0.6f}, {}});
    DropIn(cup);
    EXPECT_TRUE(UpdateMovement(*bin.Base()));
    // The bin destroys the cup's node, so the loop watches a handle that turns null instead of the
    // raw pointer in cup.Node.
    engine::Handle<engine::Node> gone(cup.Node);
    const glm::vec3 top = bin.Node->WorldPosition() + glm::vec3(0, 2, 0);
    float highest = cup.Node->WorldPosition().y;
    // The limit of 240 frames makes a cup that is never removed fail the check below instead of
    // looping forever.
    for (int i = 0; i < 240 && gone; ++i) {
        room.Frame();
        // The frame just stepped may have destroyed the node, so the handle is tested again before
        // its height is read.
        if (gone) highest = std::max(highest, gone->WorldPosition().y);
    }
    EXPECT_EQ(gone.Get(), nullptr);
    EXPECT_NEAR(highest, top.y, 0.15f);
    EXPECT_TRUE(bin.Base()->Attachments.empty());
    EXPECT_TRUE(Bin().Trashes.empty());
    EXPECT_TRUE(autosave->IsInvoking("SaveRoom"));
}

TEST_F(TrashBinTest, ACharacterOrAPropCarryingOneIsNeverTaken) {
    struct Case {
        const char* Name;
        bool OnATray;
    };
    for (const Case& c : {Case{"a character", false}, Case{"a tray with a character", true}}) {
        SCOPED_TRACE(c.Name);
        Prop villager = room.Add(PropSpec{"villager", {6, 0}, {0.6f, 1.6f}, {}});
        villager.Find->IsHuman = true;
        Prop tray = room.Add(PropSpec{"tray", {-6, 0}, {1, 0.2f}, {{{0, 0.1f}, {1, 0.2f}}}});
        tray.Base()->SnapWithHuman = true;
        Prop& dropped = c.OnATray ? tray : villager;
        if (c.OnATray) {
            room.Frame();
            room.Carry(villager, {-6, 0.8f});
            ASSERT_EQ(villager.On(), tray.Base());
        }
        DropIn(dropped);
        room.Seconds(2);
        EXPECT_EQ(dropped.On(), bin.Base());
        EXPECT_TRUE(Bin().Trashes.empty());
        // A scale still at 1 shows that the shrinking never began, not just that the villager is
        // still there.
        EXPECT_NEAR(villager.Node->LocalScale().x, 1, 1e-4f);
        // Both cases share the fixture's one bin, so it is cleared before the next round adds its
        // own villager and tray.
        room.world.Destroy(villager.Node);
        room.world.Destroy(tray.Node);
        room.Frame();
    }
}

}  // namespace
}  // namespace game
