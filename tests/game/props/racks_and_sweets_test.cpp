// The bottle rack, the potion stand and the sweets that melt in water.
#include <gtest/gtest.h>

#include "../interaction/placement_room.h"
#include "engine/physics/physics2d.h"
#include "game/interaction/base_control.h"
#include "game/props/liquids/water_candy_control.h"
#include "game/props/stateful/chu_jus.h"
#include "game/props/stateful/stand_control.h"
#include "game/props/stateful/wine_shelf.h"

namespace game::testing {
namespace {

// A rack (one base at y 2) and a table (y 2 at x 8), with bottles that stand on the table.
struct Cellar {
    // Members are initialised in the order they are declared, so the room must stay above the
    // surfaces that are made in it.
    PlacementRoom room;
    Prop floor = room.Floor(0.5f);
    Prop rack = room.Surface("rack", {0, 2}, 3);
    Prop table = room.Surface("table", {8, 2}, 4);

    Prop Bottle(const std::string& name, float x, float ownAngle) {
        PropSpec spec;
        spec.Name = name;
        spec.Foot = {x, 0.5f};
        spec.Size = {0.4f, 1.0f};
        spec.Sprite = true;
        spec.Build = [&](engine::Node& root) {
            auto* stand = root.AddComponent<StandControl>();
            stand->TargetDownAngle = ownAngle;
            stand->StandingParams = {1};
        };
        return room.Add(spec);
    }
    // A potion stand on the rack with a pink and a blue bottle put on it, pink first.
    struct Stand {
        WineShelf* shelf;
        Prop pink, blue;
    };
    Stand StandWithTwoBottles() {
        Prop pink = Bottle("pink", -6, 90);
        Prop blue = Bottle("blue", -4, 90);
        // The pictures get different names before the shelf exists, so the tests can tell which
        // bottle was changed and whether its own picture came back.
        pink.Sprite->Sprite = "pink.svg";
        blue.Sprite->Sprite = "blue.svg";
        auto* shelf = rack.Node->AddComponent<WineShelf>();
        shelf->m_Base = rack.Base();
        shelf->Attached = "glowing.svg";
        room.Frame();
        // The order matters: pink arrives first and becomes the bottle that shows the rack's
        // picture. The two spots are 1.3 apart, enough for bottles 0.4 wide to stand side by side.
        room.Carry(pink, {-0.5f, 2});
        room.Carry(blue, {0.8f, 2});
        return {shelf, pink, blue};
    }
    // Reads the angle from the bottle's own StandControl, the value that the rack replaces while
    // the bottle is on it.
    static float DownAngle(const Prop& p) {
        return p.Object->GetMavuFunction<StandControl>()->TargetDownAngle;
    }
};

TEST(ChuJus, BottlesOnTheRackLieAtItsAngleAndTakenOffLieAsTheyDidBefore) {
    Cellar c;
    // The two angles differ from each other and from the rack's 60, so giving back one shared
    // value would not pass.
    Prop first = c.Bottle("first", -6, 90);
    Prop second = c.Bottle("second", -4, 270);
    auto* rack = c.rack.Node->AddComponent<ChuJus>();
    rack->TargetAngle = 60;
    c.room.Frame();
    c.room.Carry(first, {-0.5f, 2});
    c.room.Carry(second, {0.8f, 2});
    EXPECT_FLOAT_EQ(Cellar::DownAngle(first), 60);
    EXPECT_FLOAT_EQ(Cellar::DownAngle(second), 60);
    EXPECT_EQ(rack->finds.size(), 2u);
    c.room.Carry(second, {8, 2});
    EXPECT_FLOAT_EQ(Cellar::DownAngle(second), 270) << "its own angle, not the default";
    EXPECT_FLOAT_EQ(Cellar::DownAngle(first), 60);
    EXPECT_EQ(rack->finds.size(), 1u);
}

TEST(ChuJus, ABottleThatIsGoneIsForgotten) {
    Cellar c;
    Prop bottle = c.Bottle("bottle", -6, 90);
    auto* rack = c.rack.Node->AddComponent<ChuJus>();
    c.room.Frame();
    c.room.Carry(bottle, {0, 2});
    ASSERT_EQ(rack->finds.size(), 1u);
    // The bottle is taken off and destroyed in the same frame, never set down elsewhere. The rack
    // must drop its entry although there is no bottle left to give an angle back to.
    bottle.Find->Detach();
    c.room.world.Destroy(bottle.Node);
    c.room.Frames(2);
    EXPECT_TRUE(rack->finds.empty());
}

TEST(WineShelf, TheFirstBottleShowsTheRackPictureUntilTheRackIsEmpty) {
    Cellar c;
    auto [stand, pink, blue] = c.StandWithTwoBottles();
    EXPECT_EQ(pink.Sprite->Sprite, "glowing.svg");
    EXPECT_EQ(blue.Sprite->Sprite, "blue.svg") << "only the first one changes";
    // Blue is still on the rack, so pink keeps the rack's picture even while it stands on the
    // table.
    c.room.Carry(pink, {8, 2});
    EXPECT_EQ(pink.Sprite->Sprite, "glowing.svg") << "restored only once the rack is empty";
    // Pink already stands at x 8, so blue is put down 0.8 further along. This empties the rack,
    // and pink gets its own picture back.
    c.room.Carry(blue, {8.8f, 2});
    EXPECT_EQ(pink.Sprite->Sprite, "pink.svg");
    EXPECT_FALSE(stand->Cache);
}

TEST(WineShelf, ACachedBottleThatIsGoneJustEmptiesTheCache) {
    Cellar c;
    auto [stand, pink, blue] = c.StandWithTwoBottles();
    pink.Find->Detach();
    c.room.world.Destroy(pink.Node);
    c.room.Frames(2);
    // The cache holds the bottle's sprite renderer, not the bottle. Blue was passed over while
    // pink held the place and is picked up only now that pink is gone.
    EXPECT_EQ(stand->Cache.Get(), blue.Sprite) << "the next bottle on the rack takes its place";
    EXPECT_EQ(blue.Sprite->Sprite, "glowing.svg");
}

TEST(WaterCandyControl, ACandyLetGoInWaterMeltsAndElsewhereStays) {
    struct Case {
        const char* name;
        glm::vec2 drop;
        bool melts;
    };
    // The water is a box of side 1 centred on (0, 3), so it reaches from 2.5 to 3.5 in height. The
    // first drop at (0, 3.2) lies inside it; the second is at the same height but 3 units to the
    // side.
    for (const Case& k :
         {Case{"in the brew", {0, 3.2f}, true}, Case{"beside it", {3, 3.2f}, false}}) {
        SCOPED_TRACE(k.name);
        // A new room for each case, so a candy or brew from the first cannot affect the second.
        PlacementRoom room;
        room.Floor(0.5f);
        engine::Node* brew = room.world.CreateNode("brew");
        brew->SetLayer(room.Layer("WaterDrop"));
        brew->SetWorldPosition({0, 3, 50});
        brew->AddComponent<engine::BoxCollider2D>()->Size = {1, 1};
        PropSpec spec;
        spec.Name = "candy";
        spec.Foot = {-5, 0.5f};
        spec.Size = {0.5f, 0.4f};
        spec.Build = [](engine::Node& root) { root.AddComponent<WaterCandyControl>(); };
        Prop candy = room.Add(spec);
        // The handle empties when the candy is destroyed, so an empty handle after the release
        // means that it melted.
        engine::Handle<engine::Node> alive(candy.Node);
        room.Frame();
        room.Grab(candy, candy.FootPosition());
        room.DragTo(candy, k.drop);
        room.Release(candy);
        room.Frames(2);
        EXPECT_EQ(!alive, k.melts);
    }
}

}  // namespace
}  // namespace game::testing
