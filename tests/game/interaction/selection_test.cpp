// Picking up and carrying: where a prop hangs under the finger, upright pose and authored size,
// the time stamp, and the held effect that never outlives the hold.
#include <gtest/gtest.h>

#include "../../engine/content/content_test_support.h"
#include "engine/content/content_library.h"
#include "engine/core/log.h"
#include "game/props/stateful/stand_control.h"
#include "placement_room.h"

namespace game {
namespace {

using testing::PlacementRoom;
using testing::Prop;

// The thing is 2 high with its foot at y = 2, so its middle is (0, 3) and a grab at (0.3, 3.8) is
// (0.3, 0.8) away from it. Both kinds record that offset, but only a character is carried by it:
// dragged to (2, 5) its middle is at (1.7, 4.2), while a prop has its foot at (2, 5).
TEST(Selection, APropHangsByItsFootACharacterByItsGrabPoint) {
    for (bool character : {false, true}) {
        PlacementRoom room;
        Prop p = room.Add({"thing", {0, 2}, {1, 2}});
        room.Frame();
        p.Find->IsHuman = character;
        room.Grab(p, {0.3f, 3.8f});  // near its top, off centre
        EXPECT_NEAR(p.Selection->PositionOffset.x, 0.3f, 1e-5f);
        EXPECT_NEAR(p.Selection->PositionOffset.y, 0.8f, 1e-5f);
        room.DragTo(p, {2, 5});
        if (character) {
            EXPECT_NEAR(p.Position().x, 2 - 0.3f, 1e-4f);
            EXPECT_NEAR(p.Position().y, 5 - 0.8f, 1e-4f);
        } else {
            EXPECT_NEAR(p.FootPosition().x, 2, 1e-4f);
            EXPECT_NEAR(p.FootPosition().y, 5, 1e-4f);
        }
    }
}

TEST(Selection, PickedUpUprightAtItsAuthoredSizeAndStamped) {
    PlacementRoom room;
    Prop shelf = room.Surface("shelf", {0, 2}, 4);
    Prop cup = room.Add({"cup", {0, 3}, {0.5f, 0.5f}});
    room.Frame();
    // A touch and release on the spot drop the cup onto the shelf, and the wait lets it arrive,
    // since only then is it a child of the base and takes on its scale.
    cup.Touch->OnTouch({0, 3, 50});
    cup.Touch->OnDeTouch();
    room.Seconds(1.5f);
    ASSERT_EQ(cup.Node->Parent(), &shelf.Base()->GetNode());
    shelf.Base()->GetNode().SetLocalScale({2, 2, 1});  // the base grows, and the cup with it
    ASSERT_NEAR(cup.Node->WorldScale().x, 2, 1e-5f);
    cup.Node->SetLocalEulerZ(70);  // knocked over
    cup.Touch->OnTouch({0, 3, 50});
    // No frame has run since the touch: parent, angle and scale must all be put right within the
    // pick-up itself.
    EXPECT_EQ(cup.Node->Parent(), nullptr);
    EXPECT_NEAR(cup.Node->WorldEulerZ(), 0, 1e-4f);
    EXPECT_NEAR(cup.Node->WorldScale().x, 1, 1e-5f);
    EXPECT_NEAR(cup.Node->WorldScale().y, 1, 1e-5f);
    // The stamp counts minutes: 40 days of 1440 and 9 hours 30 make 58170.
    EXPECT_EQ(cup.Object->MavuSave->LastModifiedTime, 40 * 1440 + 9 * 60 + 30);
    EXPECT_FALSE(cup.Move->Shaked);  // the next landing may hop again
}

TEST(Selection, AStandingPropKeepsItsPose) {
    PlacementRoom room;
    // An ordinary prop for comparison: turned to 90 degrees in the same way, it is set upright
    // because it has no StandControl.
    Prop book = room.Add({"book", {0, 3}});
    engine::Node* root = room.world.CreateNode("standing");
    StandControl* stand = nullptr;
    SelectionControl* selection = nullptr;
    {
        engine::World::BuildScope scope(room.world, root);
        root->AddComponent<MavuObject>();
        selection = root->AddComponent<SelectionControl>();
        stand = root->AddComponent<StandControl>();
    }
    room.Frame();
    // The test never sets this link; the selection has found the stand by itself, although the
    // stand was added after it.
    ASSERT_EQ(selection->StandControl.Get(), stand);
    root->SetLocalEulerZ(90);
    selection->OnSelect({0, 0, 50});
    EXPECT_NEAR(root->LocalEulerZ(), 90, 1e-3f);
    book.Node->SetLocalEulerZ(90);
    book.Selection->OnSelect({0, 0, 50});
    EXPECT_NEAR(book.Node->LocalEulerZ(), 0, 1e-3f);
}

TEST(Selection, NoTargetBeforePickUpOrAfterRelease) {
    PlacementRoom room;
    Prop cup = room.Add({"cup", {0, 3}});
    room.Frame();
    const glm::vec3 target = cup.Move->TargetPosition;
    cup.Selection->UpdateSelectionPos({5, 5, 50});
    EXPECT_EQ(cup.Move->TargetPosition, target);
    cup.Selection->OnSelect({0, 3, 50});
    cup.Selection->OnDeselect();
    cup.Selection->UpdateSelectionPos({5, 5, 50});
    // The pick-up and the release leave the target alone too, so it is still the one read at the
    // start.
    EXPECT_EQ(cup.Move->TargetPosition, target);
}

// The held effect, an authored template: one while held, none after, whatever the order of calls.
struct Sparkles {
    engine::test::ContentFiles files;
    engine::ContentLibrary library{engine::ResourcePaths(files.Root())};
    Sparkles() { files.Write("Effects/Sparkles.json", R"({"name": "sparkles"})"); }
    engine::TemplateRef Template() { return engine::TemplateRef("Effects/Sparkles", &library); }
    // Sparkles made so far, and those still showing, anywhere in the world.
    static void Count(const engine::Node& node, int& made, int& showing) {
        if (node.Name == "sparkles") {
            ++made;
            showing += !node.IsDestroying();
        }
        for (const auto& child : node.Children()) Count(*child, made, showing);
    }
    static int Showing(const engine::World& world) { return Tally(world).second; }
    // Made (destroyed ones stay in the tree until the end of the frame) and showing.
    static std::pair<int, int> Tally(const engine::World& world) {
        int made = 0, showing = 0;
        for (const auto& root : world.Roots()) Count(*root, made, showing);
        return {made, showing};
    }
};

TEST(Selection, TheHeldEffectExistsOnlyWhileHeld) {
    PlacementRoom room;
    Prop wand = room.Add({"wand", {0, 3}});
    Sparkles sparkles;
    wand.Selection->FXonSelection = sparkles.Template();
    room.Frame();
    wand.Selection->OnSelect({0, 3, 50});
    EXPECT_EQ(Sparkles::Showing(room.world), 1);
    ASSERT_TRUE(wand.Selection->FXpointer);
    EXPECT_EQ(wand.Selection->FXpointer->Name, "sparkles");
    EXPECT_EQ(wand.Selection->FXpointer->Parent(), wand.Node);
    EXPECT_EQ(wand.Selection->FXpointer->WorldPosition(), wand.Node->WorldPosition());
    wand.Selection->OnSelect({0, 3, 50});  // a second pick-up without a release
    EXPECT_EQ(Sparkles::Showing(room.world), 1);
    wand.Selection->OnDeselect();
    EXPECT_EQ(Sparkles::Showing(room.world), 0);
    EXPECT_FALSE(wand.Selection->SFXobject);

    wand.Selection->OnSelect({0, 3, 50});
    EXPECT_EQ(Sparkles::Showing(room.world), 1);
    wand.Node->SetActive(false);                                   // hidden while held
    EXPECT_EQ(Sparkles::Tally(room.world), std::make_pair(3, 0));  // one per pick-up
}

// Most props have no held effect: picking them up makes none and logs nothing.
TEST(Selection, APropWithoutAHeldEffectIsPickedUpSilently) {
    PlacementRoom room;
    Prop cup = room.Add({"cup", {0, 3}});
    room.Frame();
    engine::LogCapture log;
    cup.Selection->OnSelect({0, 3, 50});
    EXPECT_FALSE(cup.Selection->FXpointer);
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().Text;
    cup.Selection->OnDeselect();
}

}  // namespace
}  // namespace game
