// Props whose state changes with touch: clothes that fold and hang, containers that open,
// standing props, and ending a state by settling on the base again.
#include <gtest/gtest.h>

#include "engine/render/outline.h"
#include "engine/render/sprite_library.h"
#include "game/core/global_parameter_helpers.h"
#include "game/interaction/open_control.h"
#include "game/interaction/sprite_outlines.h"
#include "game/interaction/state_change_control.h"
#include "game/interaction/state_control.h"
#include "game/props/stateful/stand_control.h"
#include "placement_room.h"

namespace game {
namespace {

using testing::PlacementRoom;
using testing::Prop;
using testing::PropSpec;

// A picture `pixels` large shown `size` units large: a full rectangle, or a triangle standing on
// its base (as a shirt on a hanger).
std::shared_ptr<const engine::Picture> MakePicture(glm::ivec2 pixels, glm::vec2 size,
                                                   bool triangle) {
    auto picture = std::make_shared<engine::Picture>();
    picture->Width = pixels.x;
    picture->Height = pixels.y;
    picture->WorldSize = size;
    // Scale is taken from the width alone, so pixels and size must have the same proportions. All
    // three shirt pictures come to 40 pixels per unit, for example 48 / 1.2.
    picture->PixelsPerUnit = float(pixels.x) / size.x;
    picture->Pixels.assign(size_t(pixels.x * pixels.y * 4), 255);
    for (int y = 0; y < pixels.y; ++y) {
        for (int x = 0; x < pixels.x; ++x) {
            // Half the solid width at the middle of this row, growing from the top row down. In
            // the 48 x 60 picture row 0 gets 0.2, less than the 0.5 to the nearest pixel centre,
            // so it is empty; row 59 gets 23.8 and is solid right across.
            const float half = (float(y) + 0.5f) / float(pixels.y) * float(pixels.x) / 2;
            const bool solid = !triangle || std::abs(float(x) + 0.5f - float(pixels.x) / 2) <= half;
            picture->Pixels[size_t((y * pixels.x + x) * 4 + 3)] = solid ? 255 : 0;
        }
    }
    return picture;
}

// A shirt with a held, a hanging and a folded look, each of a different size so that their
// outlines cannot be confused. Callbacks inside the room point back to this object, so it must not
// be copied or moved.
struct Wardrobe {
    PlacementRoom room;
    std::map<std::string, std::shared_ptr<const engine::Picture>> pictures{
        {"shirt/held", MakePicture({40, 48}, {1, 1.2f}, false)},
        {"shirt/hang", MakePicture({48, 60}, {1.2f, 1.5f}, true)},
        {"shirt/folded", MakePicture({40, 16}, {1, 0.4f}, false)},
    };
    Prop shirt;
    StateChangeControl* looks = nullptr;

    Wardrobe() {
        auto& sprites = room.world.Service<engine::SpriteLibrary>();
        for (const auto& [path, picture] : pictures)
            sprites.Put(path, {engine::TextureId(1), picture->WorldSize});
        // Outlines are traced from the same pictures whose sizes went to the sprite library, so a
        // look and its collider agree. An unknown path gives an error, not an empty picture.
        room.world.Service<SpriteOutlines>().Pictures = [this](const std::string& path) {
            auto it = pictures.find(path);
            if (it == pictures.end()) return engine::PictureError("no picture " + path);
            return engine::PictureResult{it->second, {}};
        };
        PropSpec spec{"shirt", {8, 1}, {1, 1}, {}, true, true};
        spec.Build = [this](engine::Node& root) {
            looks = root.AddComponent<StateChangeControl>();
            looks->SelectionSprite = "shirt/held";
            looks->StackSprite = "shirt/folded";
            looks->HangSprite = "shirt/hang";
        };
        shirt = room.Add(spec);
        shirt.Find->IsHang = true;
        // Pickable where drawn: a polygon collider instead of the box.
        room.world.Destroy(shirt.Node->GetComponent<engine::BoxCollider2D>());
        shirt.Node->AddComponent<engine::PolygonCollider2D>();
        shirt.Sprite->Sprite = "shirt/folded";
    }

    // The paths of the shirt's live polygon collider; fails when there is not exactly one.
    std::vector<std::vector<glm::vec2>> ColliderPaths() {
        std::vector<engine::PolygonCollider2D*> all, live;
        shirt.Node->GetComponents(all);
        for (auto* c : all) {
            // A replaced collider can still be on the node, marked for destruction, when a test
            // asks straight after a change of look, so it must not be counted.
            if (!c->IsDestroying()) live.push_back(c);
        }
        EXPECT_EQ(live.size(), 1u);
        return live.empty() ? std::vector<std::vector<glm::vec2>>{} : live.front()->Paths;
    }
    std::vector<std::vector<glm::vec2>> OutlineOf(const std::string& sprite) {
        // The expected paths come from the same tracer, so these comparisons show which picture
        // was used for the collider, not whether tracing is right.
        return engine::TraceOutline(*pictures.at(sprite)).Paths;
    }
};

TEST(StateChange, AShirtHangsOnTheHangerAndFoldsOnTheTable) {
    Wardrobe w;
    Prop hanger = w.room.Surface("hanger", {0, 5}, 1);
    hanger.Base()->MyBaseAttributes.IsHanger = true;
    Prop table = w.room.Surface("table", {6, 2}, 4);
    w.room.Frame();

    w.room.Grab(w.shirt, w.shirt.FootPosition());
    EXPECT_EQ(w.shirt.Sprite->Sprite, "shirt/held");
    EXPECT_EQ(w.ColliderPaths(), w.OutlineOf("shirt/held"));
    w.room.DragTo(w.shirt, {0, 5.1f});
    w.room.Release(w.shirt);
    EXPECT_EQ(w.shirt.On(), hanger.Base());
    // The look changes at the release, while the shirt is still on its way to the hanger.
    EXPECT_EQ(w.shirt.Sprite->Sprite, "shirt/hang");
    EXPECT_EQ(w.ColliderPaths(), w.OutlineOf("shirt/hang"));
    // The shirt has to come to rest first, because the points tested below are taken from its
    // position.
    w.room.Seconds(1);
    // The collider is picked where the triangle is drawn, not in its empty top corners.
    auto& physics = w.room.physics;
    const glm::vec2 middle = w.shirt.Position();
    // The hanging look is 1.2 x 1.5, so its rectangle reaches 0.6 to the side and 0.75 up and
    // would contain this point. The triangle is only about 0.02 wide to each side at that height,
    // so a hit here would mean a box collider.
    const glm::vec2 corner = middle + glm::vec2(-0.55f, 0.7f);
    const uint32_t selection = engine::PhysicsLayers::MaskOf(w.room.Layer("Selection"));
    EXPECT_FALSE(physics.OverlapPointAll(middle, selection).empty());
    EXPECT_TRUE(physics.OverlapPointAll(corner, selection).empty());

    w.room.Carry(w.shirt, {6, 2.1f});
    EXPECT_EQ(w.shirt.On(), table.Base());
    EXPECT_EQ(w.shirt.Sprite->Sprite, "shirt/folded");
    EXPECT_EQ(w.ColliderPaths(), w.OutlineOf("shirt/folded"));
}

TEST(StateChange, WithoutAPictureTheColliderIsTheSpritesRectangle) {
    Wardrobe w;
    w.room.world.Service<SpriteOutlines>().Pictures = nullptr;
    w.room.Frame();
    // This switches to the held look, whose size of 1 x 1.2 gives the corners at 0.5 and 0.6 from
    // the middle.
    w.looks->OnSelection();
    const auto paths = w.ColliderPaths();
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0],
              (std::vector<glm::vec2>{{-0.5f, -0.6f}, {0.5f, -0.6f}, {0.5f, 0.6f}, {-0.5f, 0.6f}}));
}

TEST(StateControl, ForceEndSettlesThePropOnItsBaseAgain) {
    PlacementRoom room;
    Prop pot = room.Surface("pot", {0, 2}, 2);
    engine::Node* front = room.world.CreateNode("Front", pot.Node);
    front->SetWorldPosition({0, 2.25f, 50});
    auto* lid = front->AddComponent<engine::SpriteRenderer>();
    auto* box = front->AddComponent<engine::BoxCollider2D>();
    box->Size = {2, 0.5f};
    box->RefreshShape();
    pot.Base()->MyBaseAttributes.HaveCover = true;
    pot.Base()->Cover = lid;
    StateControl* state = nullptr;
    PropSpec spec{"ladle", {5, 1}, {0.3f, 0.6f}};
    spec.Build = [&](engine::Node& root) { state = root.AddComponent<StateControl>(); };
    Prop ladle = room.Add(spec);
    room.Frame();
    state->RegisterStateEvent();
    room.Carry(ladle, {0, 3});
    ASSERT_EQ(ladle.On(), pot.Base());
    // The lid's top is at 2.25 + 0.25 = 2.5 and the ladle is 0.6 high, so to stick out by 0.2 its
    // foot stands at 2.1.
    EXPECT_NEAR(ladle.FootPosition().y, 2.5f + 0.2f - 0.6f, 1e-4f);

    front->SetWorldPosition({0, 2.55f, 50});  // the lid rises: the ladle must stick out again
    // Ending the state sends the ladle to its base anew: it counts as travelling until it arrives,
    // and its place is worked out from the lid as it is now. The top is at 2.8, so the foot rises
    // from 2.1 to 2.4.
    state->ForceEnd(true);
    EXPECT_FALSE(ladle.Find->Arrived);
    room.Seconds(1);
    EXPECT_TRUE(ladle.Find->Arrived);
    EXPECT_NEAR(ladle.FootPosition().y, 2.8f + 0.2f - 0.6f, 1e-4f);
}

TEST(OpenControl, StartsClosedAndTellsItsListenersWhenOpenedAndClosed) {
    PlacementRoom room;
    Prop box = room.Add({"box", {0, 1}, {2, 1}, {{{0, 0.5f}, {2, 0.2f}}}, false});
    engine::Node* open = room.world.CreateNode("Open", box.Node);
    engine::Node* closed = room.world.CreateNode("Closed", box.Node);
    auto* openSprite = open->AddComponent<engine::SpriteRenderer>();
    // Switched off beforehand to show that the door turns the renderer on again, even while the
    // open look itself is inactive.
    openSprite->SetEnabled(false);
    auto* door = box.Node->AddComponent<OpenControl>();
    door->OpenObj = open;
    door->CloseObj = closed;
    door->Basecontrol = box.Base();
    std::vector<std::string> heard;
    // Listeners are added under an owner, here the box's layer control, and the same owner is what
    // Remove takes further down. They are in place before the first frame so that the closing at
    // the start is heard.
    door->OnOpening.Add(*box.Layer, [&] { heard.push_back("open"); });
    door->OnClosing.Add(*box.Layer, [&] { heard.push_back("close"); });
    room.Frame();
    EXPECT_FALSE(door->Opening);
    EXPECT_FALSE(open->ActiveSelf());
    EXPECT_TRUE(closed->ActiveSelf());
    EXPECT_TRUE(openSprite->Enabled());  // both looks are drawn by their own renderers
    door->OnOpen();
    EXPECT_TRUE(open->ActiveSelf());
    EXPECT_FALSE(closed->ActiveSelf());
    EXPECT_TRUE(box.Base()->IgnoreLimit);
    door->OnOpening.Remove(*box.Layer);
    door->OnOpen();
    door->OnClose();
    EXPECT_FALSE(box.Base()->IgnoreLimit);
    // The first close comes from the start, the open from the first OnOpen. The second OnOpen goes
    // unheard because its listener was removed, while the closing listener is still there for the
    // last entry.
    EXPECT_EQ(heard, (std::vector<std::string>{"close", "open", "close"}));
}

// A book: lies at 90 degrees on a table, stands on a bookstand shelf and in a hand.
struct Library {
    // The room must stay the first member: members are initialised in the order they are declared,
    // and the props below are built in it.
    PlacementRoom room;
    Prop floor = room.Floor(0.5f);
    Prop table = room.Surface("table", {0, 2}, 4);
    Prop shelf = room.Surface("shelf", {8, 2}, 4);
    Prop hand = room.Surface("hand", {-8, 2}, 2);
    Prop book;
    StandControl* stand = nullptr;

    explicit Library(float downSign = 1, float downAngle = 90) {
        shelf.Base()->MyBaseAttributes.BookStand = true;
        shelf.Base()->MyBaseAttributes.BuildParameters();
        hand.Base()->MyBaseAttributes.IsLeftHand = true;
        PropSpec spec{"book", {4, 0.5f}, {1, 0.3f}, {{{0, 0.15f}, {1, 0.1f}}}};
        spec.Build = [&](engine::Node& root) {
            stand = root.AddComponent<StandControl>();
            stand->StandingParams = {1};
            // Sign and angle belong together: 1 with 90 for a book lying one way, -1 with 270 for
            // the other.
            stand->DownSign = downSign;
            stand->TargetDownAngle = downAngle;
        };
        book = room.Add(spec);
        room.Frame();
    }
    // Brought into one turn, so a book that has turned on to 360 degrees reads as 0.
    float Angle() const { return ClampAngle(book.Node->LocalEulerZ()); }
    // The book's own base is there only while the book lies; a standing book offers no place to
    // put things.
    bool OwnBaseShown() const { return book.Base()->GetNode().ActiveSelf(); }
};

TEST(StandControl, ABookLiesOnATableAndStandsOnItsShelfAndInAHand) {
    Library lib;
    lib.room.Carry(lib.book, {0, 2.6f});
    EXPECT_EQ(lib.book.On(), lib.table.Base());
    EXPECT_NEAR(lib.Angle(), 90, 1e-3f);
    EXPECT_TRUE(lib.OwnBaseShown());
    EXPECT_TRUE(lib.book.Find->Arrived);
    // Lying at 90 degrees the book is 1 high, its width when upright, so its middle is 0.5 above
    // the table's top at 2.
    EXPECT_NEAR(lib.book.Position().y, 2.5f, 1e-3f);  // on its side: its lowest point on the top

    lib.room.Carry(lib.book, {8, 2.6f});
    EXPECT_EQ(lib.book.On(), lib.shelf.Base());
    EXPECT_NEAR(lib.Angle(), 0, 1e-3f);
    EXPECT_FALSE(lib.OwnBaseShown());
    EXPECT_NEAR(lib.book.FootPosition().y, 2, 1e-3f);

    // Back to the table first, so the book lies at 90 degrees again and standing in the hand is a
    // real change.
    lib.room.Carry(lib.book, {0, 2.6f});
    lib.room.Carry(lib.book, {-8, 2.6f});
    EXPECT_EQ(lib.book.On(), lib.hand.Base());
    EXPECT_NEAR(lib.Angle(), 0, 1e-3f);
}

TEST(StandControl, ABookCarryingSomethingNeverStandsUp) {
    Library lib;
    lib.room.Carry(lib.book, {0, 2.6f});
    Prop cup = lib.room.Add({"cup", {-3, 3}, {0.3f, 0.3f}});
    lib.room.Frame();
    // The cup is attached directly, so the book stays lying on the table with something on its
    // base.
    cup.Find->BasePreview = lib.book.Base();
    cup.Find->TryAttach();
    lib.room.Grab(lib.book, lib.book.FootPosition());
    // Long enough for a turn to show: at 12 degrees a frame, 90 degrees take 8 frames.
    lib.room.Frames(10);
    EXPECT_NEAR(lib.Angle(), 90, 1e-3f);
    lib.room.DragTo(lib.book, {8, 2.6f});
    lib.room.Release(lib.book);
    lib.room.Seconds(1.5f);
    EXPECT_EQ(lib.book.On(), lib.shelf.Base());
    // Even the shelf, where an empty book stands up, must leave it lying.
    EXPECT_NEAR(lib.Angle(), 90, 1e-3f);
}

TEST(StandControl, ABookLyingTheOtherWayStandsUpForwardThroughAFullTurn) {
    Library lib(-1, 270);
    lib.room.Carry(lib.book, {0, 2.6f});
    EXPECT_NEAR(lib.Angle(), 270, 1e-3f);
    // Touched directly so that the frames of the turn can be counted from the pick-up.
    lib.book.Touch->OnTouch({0, 2.5f, 50});
    std::vector<float> angles;
    // From 270 to 360 at 12 degrees a frame takes 8 frames, so 12 leave some to spare.
    for (int i = 0; i < 12; ++i) {
        lib.room.Frame();
        angles.push_back(lib.Angle());
    }
    // The third frame is at 306, well inside the turn. A book turning back the short way in
    // numbers, down from 270, would be below 270 here.
    EXPECT_GT(angles[2], 270);  // forward: 282, 294, ... through 360
    EXPECT_LT(angles[2], 360);
    EXPECT_NEAR(angles.back(), 0, 1e-3f);
}

}  // namespace
}  // namespace game
