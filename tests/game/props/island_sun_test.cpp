// The island's sun on the shipped island: each change of day and night plays on a track above
// the last and the light fades with it; once a change has finished, the track of the one before
// is cleared; a tap during a change is ignored; with the sun hidden the light changes at once.
#include <gtest/gtest.h>

#include "../interaction/placement_room.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/core/global_parameter.h"
#include "game/props/island/island_animation.h"
#include "game/props/island/island_sun_control.h"

namespace game {
namespace {

using testing::PlacementRoom;

constexpr const char* kIsland = "art/longscene/sky/island.json";
constexpr float kChangeSeconds = 2.0f;
const glm::vec4 kNight{0.42f, 0.48f, 0.78f, 1.0f};

struct Island {
    PlacementRoom room;
    GlobalParameter* parameters = nullptr;
    engine::SkeletonRenderer* skeleton = nullptr;
    IslandSunControl* sun = nullptr;

    Island() {
        engine::Node* services = room.world.CreateNode("Room");
        parameters = services->AddComponent<GlobalParameter>();
        parameters->LightColor_Night = kNight;
        engine::Node* island = room.world.CreateNode("Island");
        skeleton = island->AddComponent<engine::SkeletonRenderer>();
        skeleton->SkeletonDataPath = kIsland;
        skeleton->Load();
        auto* animation = island->AddComponent<IslandAnimation>();
        animation->LoopAnimations = {"idle", "feiji"};
        engine::Node* body = room.world.CreateNode("Island sun");
        sun = body->AddComponent<IslandSunControl>();
        sun->Island = skeleton;
        sun->IslandAnimation = animation;
        sun->SunToMoon = "SunToMoon";
        sun->MoonToSun = "MoonToSun";
        room.Frame();
    }
    const engine::TrackEntry* Track(int index) const {
        return skeleton->GetAnimationState()->GetCurrent(index);
    }
};

TEST(IslandSun, EachChangeFadesTheLightOnItsOwnTrackAndClearsTheTrackBeforeItOnceFinished) {
    Island island;
    ASSERT_TRUE(island.skeleton->Ready());
    island.sun->OnClick();
    island.room.Seconds(kChangeSeconds / 2);
    // Half way, the light is half way; a second tap now changes nothing.
    EXPECT_NEAR(island.parameters->GlobalLight.x, (1 + kNight.x) / 2, 0.05f);
    island.sun->OnClick();
    EXPECT_EQ(island.sun->counter, IslandSunControl::FirstTrack + 1);
    EXPECT_FALSE(island.sun->IsDay);
    island.room.Seconds(kChangeSeconds / 2 + 0.1f);
    EXPECT_FALSE(island.sun->Transiting);
    EXPECT_EQ(island.parameters->GlobalLight, kNight);

    island.sun->OnClick();
    island.room.Seconds(kChangeSeconds / 2);
    // The night's track still holds while the day comes up over it...
    ASSERT_TRUE(island.Track(2));
    EXPECT_EQ(island.Track(2)->GetAnimation().Name, "SunToMoon");
    island.room.Seconds(kChangeSeconds / 2 + 0.1f);
    // ...and is cleared once the day has come; the idle loop below is left alone.
    EXPECT_FALSE(island.Track(2));
    ASSERT_TRUE(island.Track(3));
    EXPECT_EQ(island.Track(3)->GetAnimation().Name, "MoonToSun");
    ASSERT_TRUE(island.Track(IslandAnimation::IdleTrack));
    EXPECT_TRUE(island.sun->IsDay);
    EXPECT_EQ(island.parameters->GlobalLight, glm::vec4(1.0f));
}

TEST(IslandSun, WithTheSunHiddenTheLightChangesAtOnce) {
    Island island;
    island.sun->GetNode().SetActive(false);
    island.sun->OnClick();
    EXPECT_FALSE(island.sun->Transiting);
    EXPECT_EQ(island.parameters->GlobalLight, kNight);
}

}  // namespace
}  // namespace game
