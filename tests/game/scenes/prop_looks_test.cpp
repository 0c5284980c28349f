// What play changed about props that the room file has no place for: collected in the looks
// file's shape and given back to the same props when the room is built again.
#include "game/scenes/prop_looks.h"

#include <gtest/gtest.h>

#include "../interaction/placement_room.h"
#include "engine/render/sprite_renderer.h"
#include "game/props/food/coockable_control.h"
#include "game/props/food/cooking_pot_control.h"
#include "game/props/liquids/beer_fill.h"
#include "game/props/liquids/shui_gang.h"
#include "game/props/liquids/shui_tong.h"
#include "game/props/liquids/water_fill_control.h"

namespace game::testing {
namespace {

// Red, green and blue differ, so swapped channels would show. A float survives the trip through a
// JSON number, which is held as a double, so exact comparison is fine.
const glm::vec4 kJuice{1.0f, 0.6f, 0.1f, 1.0f};

// A room with one of each prop whose looks are kept: a carrot, a glass, a tankard, a bucket and
// the vat, and the pot the carrot cooks in.
struct LookedRoom {
    // Members are built in declaration order: the room has to come first because every prop below
    // is made in it, and the pot has to precede its CookingPotControl.
    PlacementRoom room;
    Prop floor = room.Floor(0);
    Prop pot = room.Surface("pot", {8, 2}, 2);
    Prop carrot = Add("carrot", 0, [](engine::Node& root) {
        root.AddComponent<CoockableControl>()->CookedSprite = "cooked.svg";
    });
    Prop glass = Add("glass", 2,
                     [](engine::Node& root) { AddDrink(root)->AddComponent<WaterFillControl>(); });
    Prop tankard =
        Add("tankard", 4, [](engine::Node& root) { AddDrink(root)->AddComponent<BeerFill>(); });
    Prop bucket = Add("bucket", 6, [](engine::Node& root) {
        engine::Node* water = root.GetWorld().CreateNode("Water", &root);
        water->SetActive(false);
        root.AddComponent<ShuiTong>()->Water = water;
    });
    CookingPotControl* cooking = pot.Node->AddComponent<CookingPotControl>();
    // The vat bypasses Add and is made straight in the world. Its sprite is sized before ShuiGang
    // is added, and that 0.1 height is the water level an untouched vat reports.
    ShuiGang* vat = [this] {
        engine::Node* node = room.world.CreateNode("vat");
        engine::World::BuildScope scope(room.world, node);
        // A little water in it at first.
        node->AddComponent<engine::SpriteRenderer>()->Size = {0.55f, 0.1f};
        return node->AddComponent<ShuiGang>();
    }();

    // The raw picture is set here, so a later "cooked.svg" can only have come from cooking. The
    // room then runs for 0.2 s before a test touches it.
    LookedRoom() {
        carrot.Sprite->Sprite = "raw.svg";
        room.Seconds(0.2f);
    }
    // Props are 0.6 wide and callers put their feet 2 apart, so neighbours do not overlap.
    Prop Add(const std::string& name, float x, std::function<void(engine::Node&)> build) {
        PropSpec spec;
        spec.Name = name;
        spec.Foot = {x, 0};
        spec.Size = {0.6f, 0.8f};
        spec.Sprite = true;
        spec.Build = std::move(build);
        return room.Add(spec);
    }
    // The drink's sliced picture, 0.4 x 0.5, in the prop.
    static engine::Node* AddDrink(engine::Node& root) {
        // Returns the child rather than the prop, because the fill component belongs on the node
        // with the drink's sprite.
        engine::Node* drink = root.GetWorld().CreateNode("Drink", &root);
        drink->AddComponent<engine::SpriteRenderer>()->Size = {0.4f, 0.5f};
        return drink;
    }
    CoockableControl& Food() const { return *carrot.Object->GetMavuFunction<CoockableControl>(); }
    // The drink is found by position, as the prop's second child. Building another child before it
    // would break this, Tankard and DrinkSize.
    WaterFillControl& Cup() const {
        return *glass.Node->Child(1)->GetComponent<WaterFillControl>();
    }
    BeerFill& Tankard() const { return *tankard.Node->Child(1)->GetComponent<BeerFill>(); }
    ShuiTong& Bucket() const { return *bucket.Node->GetComponent<ShuiTong>(); }
    glm::vec2 DrinkSize(const Prop& p) const {
        return p.Node->Child(1)->GetComponent<engine::SpriteRenderer>()->Size;
    }
};

// The two rooms share nothing but the JSON, whose entries are keyed by prop name, so whatever the
// second room shows must have come through it.
TEST(PropLooks, ACookedFoodFullDrinksAndAFullBucketComeBackAsTheyWereLeft) {
    LookedRoom played;
    played.Food().Cook();
    played.Cup().ShowFilled(kJuice);
    played.Tankard().ShowFilled();
    played.Bucket().SetFull(true);
    played.vat->SetHeight(0.2f);
    const nlohmann::json looks = CollectPropLooks(played.room.world);
    const nlohmann::json& all = looks["looks"];
    EXPECT_EQ(all["carrot"]["cooked"], true);
    EXPECT_EQ(all["glass"]["drink"], nlohmann::json({1.0f, 0.6f, 0.1f, 1.0f}));
    EXPECT_EQ(all["tankard"]["full"], true);
    EXPECT_EQ(all["bucket"]["full"], true);
    EXPECT_FLOAT_EQ(all["vat"]["water"].get<float>(), 0.2f);

    LookedRoom again;
    ApplyPropLooks(again.room.world, looks);
    again.room.Frame();
    EXPECT_TRUE(again.Food().Cooked);
    EXPECT_EQ(again.carrot.Sprite->Sprite, "cooked.svg");
    EXPECT_TRUE(again.Cup().Filled);
    EXPECT_EQ(again.Cup().DrinkColor(), kJuice);
    // A full glass returns to the size its sprite was built with, while a full tankard takes the
    // fixed BeerFill::FullSize.
    EXPECT_EQ(again.DrinkSize(again.glass), glm::vec2(0.4f, 0.5f));
    EXPECT_TRUE(again.Tankard().Filled);
    EXPECT_EQ(again.DrinkSize(again.tankard), BeerFill::FullSize);
    EXPECT_TRUE(again.Bucket().Full());
    EXPECT_FLOAT_EQ(again.vat->Height(), 0.2f);
}

TEST(PropLooks, UntouchedPropsKeepNoLooksAndBadValuesLeaveThePropsAsTheyAre) {
    LookedRoom first;
    const nlohmann::json all = CollectPropLooks(first.room.world)["looks"];
    EXPECT_FALSE(all.contains("carrot"));
    EXPECT_FALSE(all.contains("glass"));
    EXPECT_FALSE(all.contains("tankard"));
    // Unlike the others, an untouched bucket does write an entry, with an explicit false. The JSON
    // is const here, so indexing is valid only for keys that exist.
    EXPECT_EQ(all["bucket"]["full"], false);

    // The texts go wrong at three depths: values of the wrong type, a colour of the right length
    // with a letter in it, and entries that are not objects. None may throw or change a prop.
    for (const char* text : {R"({"looks": {"carrot": {"cooked": 1}, "glass": {"drink": [1, 0]},
                                "tankard": {"full": "yes"}, "bucket": {"full": null},
                                "vat": {"water": "high"}}})",
                             R"({"looks": {"glass": {"drink": [1, 0, "a", 1]}}})",
                             R"({"looks": {"carrot": [], "glass": 3}})"}) {
        SCOPED_TRACE(text);
        LookedRoom room;
        ApplyPropLooks(room.room.world, nlohmann::json::parse(text));
        room.room.Frame();
        EXPECT_FALSE(room.Food().Cooked);
        EXPECT_FALSE(room.Cup().Filled);
        // An empty glass is drawn at zero size although its sprite was built 0.4 x 0.5.
        EXPECT_EQ(room.DrinkSize(room.glass), glm::vec2(0.0f));
        EXPECT_FALSE(room.Tankard().Filled);
        EXPECT_FALSE(room.Bucket().Full());
        EXPECT_FLOAT_EQ(room.vat->Height(), 0.1f);
    }
    // More water than the vat holds fills it to the brim.
    LookedRoom brim;
    ApplyPropLooks(brim.room.world, {{"looks", {{"vat", {{"water", 9}}}}}});
    EXPECT_FLOAT_EQ(brim.vat->Height(), ShuiGang::FullHeight);
}

TEST(PropLooks, AFoodInThePotShownCookedIsNotCookedAgainWhenItsTimeIsUp) {
    LookedRoom room;
    // The pot stands at x 8, so this carry drops the carrot into it and starts its cooking. The
    // assertion below makes sure of that, or the rest would prove nothing.
    room.room.Carry(room.carrot, {8, 2});
    ASSERT_TRUE(room.cooking->InCss(*room.carrot.Find));
    ApplyPropLooks(room.room.world, {{"looks", {{"carrot", {{"cooked", true}}}}}});
    room.carrot.Sprite->Sprite = "marked.svg";  // a second Cook() would show the cooked picture
    // Long enough for the pot to finish: its list is empty afterwards, yet the marker picture is
    // still there.
    room.room.Seconds(2.5f);
    EXPECT_TRUE(room.cooking->Css.empty());
    EXPECT_EQ(room.carrot.Sprite->Sprite, "marked.svg");
}

}  // namespace
}  // namespace game::testing
