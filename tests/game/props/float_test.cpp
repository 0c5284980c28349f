// Water: what comes to rest on it bobs around its rest position without a landing hop, and gets
// a ripple at its foot a moment later; taken off, it stops and the ripple goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/content/template_ref.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/global_parameter.h"
#include "game/interaction/placement_companions.h"
#include "game/interaction/placement_room.h"
#include "game/props/rides/float_control.h"

namespace game {
namespace {

using testing::PlacementRoom;
using testing::Prop;
using testing::PropSpec;

// Tests add a prop with Toy, bring it to rest on the pond with PutOnWater and then read Entry, the
// record FloatControl holds for a floating prop: its rest position, bob angle and ripple handle.
// Entry gives null for a prop that is not afloat, so it has to be looked up again after a prop is
// taken off. Time passes only through the room's frames, and each wait picks the stage that is
// checked.
class FloatTest : public ::testing::Test {
protected:
    FloatTest() {
        auto* global = room.world.CreateNode("global")->AddComponent<GlobalParameter>();
        // Makes the list just long enough for the index RippleEffect to exist, since the next
        // statement writes to that slot.
        global->RunTimeEffects.resize(GlobalParameter::RippleEffect + 1);
        global->RunTimeEffects[GlobalParameter::RippleEffect] =
            engine::TemplateRef("Effects/Ripple");
        // The pond is 20 wide around x = 0, so it reaches from -10 to 10; the toys start with
        // their middles at -12 or 12, beyond its ends.
        PropSpec spec{"pond", {0, 0}, {20, 1}, {{{0, 0.5f}, {20, 0.4f}}}};
        spec.Selectable = false;
        spec.Build = [](engine::Node& root) { root.AddComponent<FloatControl>(); };
        water = room.Add(spec);
        room.Frame();
    }

    FloatControl& Float() { return *water.Node->GetComponent<FloatControl>(); }
    FloatControl::floatStruct* Entry(const Prop& p) { return Float().Floater(*p.Move); }

    // Lets the prop go over the water and waits until it has just come to rest.
    void PutOnWater(Prop& p, glm::vec2 drop) {
        room.Frame();
        room.Grab(p, p.FootPosition());
        room.DragTo(p, drop);
        room.Release(p);
        // Stops in the very frame the prop arrives, so the tests can time the bob and the ripple
        // from there. The limit of 120 frames, 2 s, turns a prop that does not settle into a
        // failure instead of an endless loop.
        for (int i = 0; i < 120 && !(Entry(p) && Entry(p)->Arrived); ++i) room.Frame();
        ASSERT_NE(Entry(p), nullptr);
        ASSERT_TRUE(Entry(p)->Arrived);
    }

    Prop Toy(const char* name, glm::vec2 foot, float width) {
        return room.Add(PropSpec{name, foot, {width, 0.8f}, {}});
    }

    PlacementRoom room;
    Prop water;
};

TEST_F(FloatTest, AFloaterBobsItsHeightAndPeriodWithoutHoppingAndARippleFollows) {
    Prop duck = Toy("duck", {-12, 0}, 1);
    PutOnWater(duck, {2, 2.0f});
    ASSERT_EQ(duck.On(), water.Base());
    EXPECT_TRUE(UpdateMovement(*water.Base()));
    EXPECT_TRUE(duck.Move->Shaked);  // no landing hop on water
    EXPECT_EQ(Entry(duck)->Ripple.Get(), nullptr);

    // Measured from the stored rest position, because the target itself moves with the bob.
    const float rest = Entry(duck)->ArrivedPos.y;
    float low = rest, high = rest;
    for (int i = 0; i < 120; ++i) {  // one period of 2 s
        room.Frame();
        low = std::min(low, duck.Move->TargetPosition.y);
        high = std::max(high, duck.Move->TargetPosition.y);
    }
    EXPECT_NEAR(high - rest, 0.07f, 1e-3f);
    EXPECT_NEAR(rest - low, 0.07f, 1e-3f);
    // 360 degrees in 120 frames is 3 a frame; the angle is expected to read 360 here, not to have
    // wrapped to 0.
    EXPECT_NEAR(Entry(duck)->Angle, 360, 1e-2f);

    engine::Node* ripple = Entry(duck)->Ripple.Get();
    ASSERT_NE(ripple, nullptr);
    const auto* sprite = ripple->GetComponent<engine::SpriteRenderer>();
    // The ripple is scaled to the floater's width plus 0.5: for the duck 1.5 / 11.01 = 0.136,
    // which makes it about 1.50 by 0.26.
    const float s = (1 + 0.5f) / 11.01f;
    EXPECT_NEAR(sprite->Size.x, 11 * s, 1e-4f);
    EXPECT_NEAR(sprite->Size.y, 1.92f * s, 1e-4f);
    EXPECT_EQ(sprite->OrderInLayer, duck.Layer->OrderValue + 1);
}

TEST_F(FloatTest, AFloaterTakenOffLosesItsRippleWhetherOrNotItHadOne) {
    struct Case {
        const char* Name;
        float SecondsAfloat;
        bool HadRipple;
    };
    // The two times lie on either side of the ripple's appearance: none yet after 0.1 s, one after
    // 0.5 s.
    for (const Case& c : {Case{"at once", 0.1f, false}, Case{"later", 0.5f, true}}) {
        SCOPED_TRACE(c.Name);
        Prop boat = Toy("boat", {-12, 0}, 2);
        PutOnWater(boat, {-3, 2.0f});
        room.Seconds(c.SecondsAfloat);
        // The handle is copied because the entry is gone once the boat is grabbed; the copy still
        // tells whether the ripple node exists.
        engine::Handle<engine::Node> ripple = Entry(boat)->Ripple;
        EXPECT_EQ(ripple.Get() != nullptr, c.HadRipple);

        room.Grab(boat, boat.FootPosition());
        room.Frame();
        EXPECT_EQ(Entry(boat), nullptr);
        room.Seconds(0.5f);
        EXPECT_EQ(ripple.Get(), nullptr);
        room.world.Destroy(boat.Node);
        room.Frame();
    }
}

TEST_F(FloatTest, ASecondRippleIsNeverMadeAndAWideFloaterGetsNone) {
    Prop duck = Toy("duck", {-12, 0}, 1);
    // By the duck's formula a width of 11.5 would need a scale of 12 / 11.01 = 1.09, more than the
    // ripple's full size.
    Prop raft = Toy("raft", {12, 0}, 11.5f);
    PutOnWater(duck, {-5, 2.0f});
    // The raft goes on last, so the half second below counts from its arrival. At x = 4 it covers
    // -1.75 to 9.75, clear of the duck at -5.
    PutOnWater(raft, {4, 2.0f});
    const float rest = Entry(raft)->ArrivedPos.y;
    room.Seconds(0.5f);  // a quarter turn after it came to rest it is at the top
    EXPECT_NEAR(raft.Move->TargetPosition.y, rest + 0.07f, 2e-3f);
    engine::Node* first = Entry(duck)->Ripple.Get();
    ASSERT_NE(first, nullptr);
    Float().CreateRipple(*duck.Move);
    room.Frame();
    EXPECT_EQ(Entry(duck)->Ripple.Get(), first);
    const auto& roots = room.world.Roots();
    // Counting the root nodes also catches a second ripple that was made but not stored in the
    // entry.
    EXPECT_EQ(std::count_if(roots.begin(), roots.end(),
                            [](const auto& n) { return n->Name == "Ripple"; }),
              1);

    EXPECT_EQ(Entry(raft)->Ripple.Get(), nullptr);
}

TEST_F(FloatTest, ANewRestPositionIsBobbedAroundAndOthersAreIgnored) {
    Prop duck = Toy("duck", {-12, 0}, 1);
    Prop stranger = Toy("stranger", {12, 0}, 1);
    PutOnWater(duck, {0, 2.0f});
    const glm::vec3 moved = Entry(duck)->ArrivedPos + glm::vec3(1, 0, 0);
    Float().ResetArrivePos(*duck.Move, moved);
    // The stranger is not afloat, so this call must not create an entry for it.
    Float().ResetArrivePos(*stranger.Move, moved);
    EXPECT_EQ(Entry(stranger), nullptr);
    room.Frame();
    // Only x is compared, as y goes on bobbing.
    EXPECT_NEAR(duck.Move->TargetPosition.x, moved.x, 1e-4f);
}

}  // namespace
}  // namespace game
