// The tray's cloud puff: it shows one of its clouds, rises 8 units a second while it shrinks from
// 0.6, and is gone after half a second.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/creation/track_fx.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60;

TEST(TrackFX, APuffRisesShrinksAndGoesAfterHalfASecond) {
    engine::World world;
    engine::Node* puff = world.CreateNode("TrackCloud");
    puff->SetWorldPosition({3, 1, 0});
    auto* renderer = puff->AddComponent<engine::SpriteRenderer>();
    auto* fx = puff->AddComponent<TrackFX>();
    fx->Clouds = {"a.svg", "b.svg", "c.svg"};
    const engine::Handle<engine::Node> alive(puff);

    world.Step(kFrame);  // starts, and makes its first step at once
    EXPECT_TRUE(renderer->Sprite == "a.svg" || renderer->Sprite == "b.svg" ||
                renderer->Sprite == "c.svg")
        << renderer->Sprite;
    EXPECT_NEAR(puff->LocalScale().x, 0.6f - 1.2f * kFrame, 1e-5);
    EXPECT_NEAR(puff->WorldPosition().y, 1 + 8 * kFrame, 1e-4);
    EXPECT_FLOAT_EQ(puff->WorldPosition().x, 3);

    for (int frame = 1; frame < 29; ++frame) world.Step(kFrame);
    ASSERT_TRUE(alive.Get()) << "still there just before half a second";
    EXPECT_NEAR(puff->LocalScale().y, 0.6f - 1.2f * 29 * kFrame, 1e-4);
    EXPECT_NEAR(puff->WorldPosition().y, 1 + 8 * 29 * kFrame, 1e-3);
    world.Step(kFrame);
    world.Step(kFrame);
    EXPECT_FALSE(alive.Get()) << "gone once half a second has passed";
}

}  // namespace
}  // namespace game
