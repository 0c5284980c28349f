// Objects made in the room, effects by index and food combinations.
#include "game/core/global_parameter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../../engine/content/content_test_support.h"
#include "engine/content/content_library.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/render_world.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/mavu_object.h"
#include "game/interaction/selection_control.h"
#include "game/interaction/touch_control.h"
#include "game/scenes/room_autosave.h"

namespace game {
namespace {

using engine::TemplateRef;

// A content root with a touchable prop and two effect templates.
struct Made : engine::test::ContentTest {
    GlobalParameter* global = nullptr;
    std::vector<std::string> events;

    void SetUp() override {
        files.Write("Prefabs2/3.json", R"({"name": "cake", "components": [
            {"type": "MavuObject"}, {"type": "TouchControl"}, {"type": "SelectionControl"}],
            "children": [{"name": "Bottom"}]})");
        files.Write("Effects/Puff.json",
                    R"({"name": "puff", "components": [{"type": "ParticleEmitter"}]})");
        files.Write("Effects/Star.json",
                    R"({"name": "star", "components": [{"type": "ParticleEmitter"}]})");
        global = world.CreateNode("global")->AddComponent<GlobalParameter>();
        // The list is sized before it is indexed, so both effect numbers must be below 8. The
        // other slots stay empty references.
        global->RunTimeEffects = std::vector<TemplateRef>(8);
        global->RunTimeEffects[GlobalParameter::PuffEffect] = TemplateRef("Effects/Puff", &library);
        global->RunTimeEffects[GlobalParameter::StarEffect] = TemplateRef("Effects/Star", &library);
    }
    // Only root nodes are counted. A root marked for destruction can still be in the list for a
    // while, so it is left out.
    int Count(const std::string& name) {
        int n = 0;
        for (auto& root : world.Roots()) n += root->Name == name && !root->IsDestroying();
        return n;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0f / 60);
    }
};

TEST_F(Made, ANewObjectPuffsThenIsPickedUpAndLetGoWithoutAFinger) {
    engine::Node* cake = global->CreateObject(TemplateRef("Prefabs2/3", &library), {2, 1, 50});
    ASSERT_TRUE(cake);
    EXPECT_FALSE(cake->ActiveSelf());  // hidden for the first tenth of a second
    EXPECT_EQ(Count("puff"), 1);
    // The components exist although the node is still hidden, so the listeners can be added now,
    // before the touch comes.
    auto* touch = cake->GetComponent<TouchControl>();
    // Its modules have found one another (Start ran) before the touch reaches them.
    touch->AddTouch(*touch, [this, touch] {
        events.push_back(touch->Selection ? "touch" : "touch before start");
    });
    touch->AddDeTouch(*touch, [this] { events.push_back("release"); });
    // Five frames are 0.083 s, short of the 0.1 s delay, so nothing may have happened yet. Two
    // more make 0.117 s and pass it.
    Frames(5);
    EXPECT_TRUE(events.empty());
    Frames(2);  // 0.1 s: shown and touched; one frame later released
    EXPECT_TRUE(cake->ActiveSelf());
    Frames(2);
    // Comparing the whole list checks the order, that touch and release each came exactly once,
    // and that Selection was set by the time of the touch.
    EXPECT_EQ(events, (std::vector<std::string>{"touch", "release"}));
    EXPECT_GE(Count("star"), 1);
    Frames(250);  // 4 s: past five stars of 0.667 s, the puff and every star are gone
    EXPECT_EQ(Count("puff"), 0);
    EXPECT_EQ(Count("star"), 0);
}

TEST_F(Made, ANewObjectHasAnIdOfItsOwnAndIsSavedSoonAfterItLands) {
    auto* autosave = world.CreateNode("autosave")->AddComponent<RoomAutosave>();
    const auto make = [&] {
        return global->CreateObject(TemplateRef("Prefabs2/3", &library), {2, 1, 50});
    };
    // How far the new object's instance id lies past the last one made before it.
    const int32_t before = world.CreateNode("probe")->InstanceId();
    engine::Node* first = make();
    const int32_t step = first->InstanceId() - before;
    // A live object already holds the instance id the next one will get.
    MavuObject* holder = world.CreateNode("holder")->AddComponent<MavuObject>();
    const int32_t expected = world.CreateNode("probe")->InstanceId() + step;
    holder->MavuSave->ObjectID = expected;
    engine::Node* cake = make();
    ASSERT_EQ(cake->InstanceId(), expected);
    const int32_t id = cake->GetComponent<MavuObject>()->MavuSave->ObjectID;
    EXPECT_NE(id, 0);
    EXPECT_NE(id, expected);
    EXPECT_NE(id, first->GetComponent<MavuObject>()->MavuSave->ObjectID);

    Frames(9);  // shown, picked up and let go without a finger
    const auto& watchers = cake->GetComponent<TouchControl>()->DeTouchCallBacks;
    EXPECT_TRUE(std::any_of(watchers.begin(), watchers.end(),
                            [&](const auto& entry) { return entry.Owner.Get() == autosave; }));
    EXPECT_TRUE(autosave->IsInvoking("SaveRoom"));
}

TEST_F(Made, StarsStopWhenTheObjectIsGone) {
    int stars = 0;
    engine::Node* cake = global->CreateObject(TemplateRef("Prefabs2/3", &library), {0, 0, 50});
    // Ten frames are 0.167 s, so the object has been shown and its first star may be out when it
    // is destroyed.
    Frames(10);
    world.Destroy(cake);
    // The count is taken after every frame for five seconds and the highest is kept, because a
    // star that came and went would not show at the end.
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        stars = std::max(stars, Count("star"));
    }
    EXPECT_LE(stars, 1);  // the first star only
}

TEST_F(Made, AMissingTemplateMakesNothing) {
    // The capture has to exist before the call, or the message about the missing template would
    // not be caught.
    engine::LogCapture log;
    EXPECT_EQ(global->CreateObject(TemplateRef("Prefabs2/404", &library), {0, 0, 50}), nullptr);
    EXPECT_TRUE(log.Contains("404"));
}

// The day and the night change the light while the room is shown: each frame is drawn in the
// light of that moment, and without the parameters the room is drawn in plain white again.
TEST(GlobalParameter, TheRoomIsDrawnInTheLightItHasAtEachFrame) {
    engine::World world;
    auto& render = world.Service<engine::RenderWorld>();
    auto* camera = world.CreateNode("camera")->AddComponent<engine::Camera>();
    world.Service<engine::SpriteLibrary>().Put("cup", engine::SpriteAsset{7, {2, 1}});
    engine::Node* cup = world.CreateNode("cup");
    cup->SetWorldPosition({0, 0, 50});
    cup->AddComponent<engine::SpriteRenderer>()->Sprite = "cup";
    engine::Node* parameters = world.CreateNode("parameters");
    auto* g = parameters->AddComponent<GlobalParameter>();
    auto colourDrawn = [&] {
        engine::DrawList list;
        render.BuildFrame(*camera, list);
        return list.Vertices.at(0).Color;
    };
    const glm::vec4 day{1, 1, 1, 1}, dusk{0.8f, 0.6f, 0.5f, 1}, night{0.2f, 0.25f, 0.5f, 1};
    for (const glm::vec4& light : {day, dusk, night}) {
        g->GlobalLight = light;
        EXPECT_EQ(colourDrawn(), light);
    }
    world.Destroy(parameters);
    world.Step(1.0f / 60);
    EXPECT_EQ(colourDrawn(), day);
}

TEST(GlobalParameter, FoodCombinationsInEitherOrder) {
    engine::World world;
    auto* g = world.CreateNode("g")->AddComponent<GlobalParameter>();
    for (TemplateRef* dish :
         {&g->ToastCarrot, &g->ToastSausage, &g->ChickenBread, &g->ChickenToast, &g->TBread2})
        *dish = TemplateRef("Prefabs2/dish");
    using C = CombineType;
    const std::tuple<C, C, const TemplateRef*> cases[] = {
        {C::Carrot, C::Toast, &g->ToastCarrot},
        {C::Toast, C::Sausage, &g->ToastSausage},
        {C::Bread, C::ChickenLeg, &g->ChickenBread},
        {C::ChickenLeg, C::Toast, &g->ChickenToast},
        {C::TBread2, C::Tomato, &g->TBread2},
        {C::Toast, C::Toast, nullptr},
        {C::Carrot, C::Sausage, nullptr},
        // A pair of the table whose dish the room does not author makes nothing.
        {C::Tomato, C::TBread1, nullptr},
    };
    for (auto [a, b, expected] : cases)
        EXPECT_EQ(g->GetCombinePrefab(a, b), expected) << int(a) << "+" << int(b);
}

}  // namespace
}  // namespace game
