// The hanging basket's three modules: sliding along the rail, the rope up and down, and the lever
// between them; and where the basket was left being kept with the room's looks.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "game/props/toys/basket_control.h"
#include "game/props/toys/move_switch_control.h"
#include "game/props/toys/vertcial_drag_control.h"
#include "game/scenes/prop_looks.h"
#include "heard_sounds.h"

namespace game::testing {
namespace {

constexpr int kWheel = 61;

class HangingBasket : public ::testing::Test {
protected:
    // A basket hanging at (10, 8) that slides 6 units left and goes 5 units down, its rope on a
    // child 0.6 above its middle, and a lever beside it.
    void SetUp() override {
        PropSpec spec;
        spec.Name = "HangingBasket";
        spec.Foot = {10, 7.4f};
        spec.Size = {1.4f, 1.2f};
        spec.Selectable = false;
        spec.Build = [&](engine::Node& root) {
            root.AddComponent<TouchControl>()->CallbackOnly = true;
            basket = root.AddComponent<BasketControl>();
            basket->range = 6;
            basket->SFXindex = kWheel;
            rope = root.AddComponent<VertcialDragControl>();
            rope->range = 5;
            engine::Node* line = room.world.CreateNode("Rope", &root);
            line->SetLocalPosition({0, 0.65f, 0});
            auto* picture = line->AddComponent<engine::SpriteRenderer>();
            picture->Mode = engine::SpriteRenderer::DrawMode::Tiled;
            picture->Size = {0.12f, 0.1f};
            rope->Line = picture;
        };
        hanging = room.Add(spec);
        engine::Node* leverNode = room.world.CreateNode("BasketLever");
        leverNode->AddComponent<TouchControl>()->CallbackOnly = true;
        handle = room.world.CreateNode("Handle", leverNode);
        lever = leverNode->AddComponent<MoveSwitchControl>();
        lever->HorizontalC = basket;
        lever->VerticalC = rope;
        lever->SwitchSprite = handle;
        room.Frame();
    }

    glm::vec2 At() const { return glm::vec2(hanging.Node->WorldPosition()); }
    float RopeHeight() const { return rope->Line->Size.y; }
    // The rope's lower end, in world y.
    float RopeFoot() const {
        return rope->Line->GetNode().WorldPosition().y - rope->Line->Size.y / 2;
    }
    void Drag(glm::vec2 from, const std::vector<glm::vec2>& path) {
        TouchControl* touch = hanging.Node->GetComponent<TouchControl>();
        touch->OnTouch({from, 50});
        for (glm::vec2 p : path) touch->OnTouchPositionChanged({p, 50});
    }
    void Release() { hanging.Node->GetComponent<TouchControl>()->OnDeTouch(); }

    PlacementRoom room;
    HeardSounds sounds{room};
    Prop hanging;
    BasketControl* basket = nullptr;
    VertcialDragControl* rope = nullptr;
    MoveSwitchControl* lever = nullptr;
    engine::Node* handle = nullptr;
};

// The finger's motion counts from where it was last, so past an end the basket waits there and
// comes back as soon as the finger turns.
TEST_F(HangingBasket, ADragMovesItWithinItsRangeAndFollowsTheFingerBackAtOnce) {
    EXPECT_FLOAT_EQ(basket->x_Max, 10);
    EXPECT_FLOAT_EQ(basket->x_Min, 4);
    EXPECT_FLOAT_EQ(rope->y_Max, 8);
    EXPECT_FLOAT_EQ(rope->y_Min, 3);
    struct Step {
        glm::vec2 Finger;
        glm::vec2 Basket;
    };
    const Step steps[] = {
        {{8, 8}, {8, 8}},                         // left and level
        {{2, 7}, {4, 7}},                         // past the left end
        {{3, 6}, {5, 6}},                         // back by one: at once
        {{20, 20}, {10, 8}},                      // past the right end and the top
        {{19, 19}, {9, 7}},  {{19, -9}, {9, 3}},  // past the bottom
    };
    Drag({10, 8}, {});
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << s.Finger.x << ", " << s.Finger.y);
        hanging.Node->GetComponent<TouchControl>()->OnTouchPositionChanged({s.Finger, 50});
        EXPECT_NEAR(At().x, s.Basket.x, 1e-4);
        EXPECT_NEAR(At().y, s.Basket.y, 1e-4);
        EXPECT_NEAR(RopeHeight(), 8 - s.Basket.y + 0.1f, 1e-4);
        EXPECT_NEAR(RopeFoot(), s.Basket.y + 0.6f, 1e-4) << "the rope stays on the handle";
    }
    EXPECT_EQ(sounds.StillLooping(), (std::vector<std::string>{"61", "53"}));
    Release();
    room.Frame();
    EXPECT_TRUE(sounds.StillLooping().empty()) << "letting go stops the rumble and the creak";
}

TEST_F(HangingBasket, AtTheTopTheRopeIsATenthOfAUnit) {
    EXPECT_NEAR(RopeHeight(), 0.1f, 1e-5);
    EXPECT_NEAR(RopeFoot(), 8.6f, 1e-4);
}

// Lowering mode stops the sideways drag and lets the rope down at one unit a second; the lever
// clicked again half way stops that and winds it up from there. The rope can be dragged in both.
TEST_F(HangingBasket, TheLeverSwitchesBetweenSlidingAndLowering) {
    lever->Switch();
    EXPECT_FALSE(lever->Horizontal);
    EXPECT_FALSE(basket->Active);
    EXPECT_TRUE(rope->Active);
    EXPECT_NEAR(handle->LocalEulerZ(), 90, 1e-3);
    room.Frames(120);  // two seconds down
    EXPECT_NEAR(At().y, 6, 0.05f);
    EXPECT_EQ(sounds.StillLooping(), (std::vector<std::string>{"53"}));
    Drag({10, 6}, {{7, 5.5f}});
    EXPECT_NEAR(At().x, 10, 1e-4) << "no sliding while lowering";
    Release();

    lever->Switch();
    EXPECT_TRUE(lever->Horizontal);
    EXPECT_TRUE(basket->Active);
    EXPECT_NEAR(handle->LocalEulerZ(), 0, 1e-3);
    room.Frames(30);
    EXPECT_GT(At().y, 5.6f) << "going up from where it was";
    room.Frames(300);
    EXPECT_FLOAT_EQ(At().y, 8);
    EXPECT_NEAR(RopeHeight(), 0.1f, 1e-5);
    EXPECT_TRUE(sounds.StillLooping().empty());

    lever->Switch();
    room.Frames(400);
    EXPECT_FLOAT_EQ(At().y, 3) << "all the way down, exactly";
    EXPECT_TRUE(sounds.StillLooping().empty());
}

// Where the basket was left on its rail and rope, and the lever's mode, come back with the
// room's looks; a place beyond the rail is brought within it.
TEST_F(HangingBasket, ItsPlaceAndTheLeverAreKeptWithTheRoomsLooks) {
    Drag({10, 8}, {{7, 6}});
    Release();
    lever->SetMode(false);
    const nlohmann::json looks = CollectPropLooks(room.world);
    basket->SetX(10);
    rope->SetY(8);
    lever->SetMode(true);
    ApplyPropLooks(room.world, looks);
    EXPECT_NEAR(At().x, 7, 1e-4);
    EXPECT_NEAR(At().y, 6, 1e-4);
    EXPECT_NEAR(RopeHeight(), 2.1f, 1e-4);
    EXPECT_FALSE(lever->Horizontal);
    EXPECT_FALSE(basket->Active);

    nlohmann::json far = looks;
    const std::string key = hanging.Node->Name;
    far["looks"][key] = {{"x", -40}, {"y", 99}};
    ApplyPropLooks(room.world, far);
    EXPECT_NEAR(At().x, 4, 1e-4);
    EXPECT_NEAR(At().y, 8, 1e-4);
}

}  // namespace
}  // namespace game::testing
