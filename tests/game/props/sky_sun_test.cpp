// The sun in the street's sky: a tap sets the sun at the right of its arc and brings the moon up
// from the left, the light and the night's pictures fading in over two seconds; a tap during the
// change is ignored; the sun can be tapped only inside its ranges.
#include <gtest/gtest.h>

#include "../interaction/placement_room.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/global_parameter.h"
#include "game/props/toys/sun_control.h"

namespace game {
namespace {

using testing::PlacementRoom;

const glm::vec4 kNight{0.4f, 0.5f, 0.8f, 1.0f};
constexpr float kArcY = 4.0f, kRadius = 3.0f;

struct Sky {
    PlacementRoom room;
    GlobalParameter* parameters = nullptr;
    SunControl* sun = nullptr;
    engine::SpriteRenderer* stars = nullptr;

    explicit Sky(std::vector<float> ranges = {-10, 10}) {
        parameters = room.world.CreateNode("Room")->AddComponent<GlobalParameter>();
        engine::Node* arc = room.world.CreateNode("Arc");
        arc->SetWorldPosition({0, kArcY, 50});
        stars = room.world.CreateNode("Stars", arc)->AddComponent<engine::SpriteRenderer>();
        engine::Node* body = room.world.CreateNode("Sky sun");
        sun = body->AddComponent<SunControl>();
        sun->NightColor = kNight;
        sun->CenterPoint = arc;
        sun->Radius = kRadius;
        sun->Sun = room.world.CreateNode("Sun", body);
        sun->Moon = room.world.CreateNode("Moon", body);
        sun->Nights = {stars};
        sun->ActiveRanges = std::move(ranges);
        room.Frames(2);
    }
    glm::vec2 At() const { return glm::vec2(sun->GetNode().WorldPosition()); }
};

TEST(SkySun, TheSunSetsRightTheMoonRisesLeftAndTheNightFadesInOverTwoSeconds) {
    Sky sky;
    EXPECT_NEAR(sky.At().y, kArcY + kRadius, 1e-4f);
    EXPECT_EQ(sky.stars->Color.w, 0.0f);
    EXPECT_FALSE(sky.sun->Moon->ActiveSelf());
    sky.sun->SwitchTime();
    sky.room.Seconds(0.5f);
    // Going down the right of the arc, still the sun; a tap now changes nothing.
    EXPECT_GT(sky.At().x, 1.0f);
    EXPECT_TRUE(sky.sun->Sun->ActiveSelf());
    sky.sun->SwitchTime();
    EXPECT_FALSE(sky.sun->IsDay);
    sky.room.Seconds(0.6f);
    // Coming up the left: the moon.
    EXPECT_LT(sky.At().x, -1.0f);
    EXPECT_TRUE(sky.sun->Moon->ActiveSelf());
    EXPECT_FALSE(sky.sun->Sun->ActiveSelf());
    EXPECT_GT(sky.stars->Color.w, 0.4f);
    EXPECT_LT(sky.stars->Color.w, 0.7f);
    sky.room.Seconds(1.0f);
    EXPECT_FALSE(sky.sun->Switching);
    EXPECT_EQ(sky.stars->Color.w, 1.0f);
    EXPECT_EQ(sky.parameters->GlobalLight, kNight);
    EXPECT_NEAR(sky.At().y, kArcY + kRadius, 1e-4f);
}

TEST(SkySun, ItCanBeTappedOnlyInsideItsRanges) {
    struct Case {
        std::vector<float> ranges;
        const char* layer;
    };
    // The sun stands at x 0.
    for (const Case& c : {Case{{-10, 10}, "Selection"}, Case{{-10, -1, 1, 10}, "Default"},
                          Case{{}, "Default"}, Case{{0, 0}, "Selection"}}) {
        Sky sky(c.ranges);
        EXPECT_EQ(sky.sun->GetNode().Layer(), sky.room.Layer(c.layer)) << c.layer;
    }
}

}  // namespace
}  // namespace game
