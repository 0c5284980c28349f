// More small effects in a small room: flames and smoke, creatures that look different on their
// perch, a glow that breathes, parts shown while held, fog puffs, a prop that turns into others,
// the hedgehog's riders, the basket wheel, and the authoring helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../interaction/placement_room.h"
#include "engine/content/content_library.h"
#include "engine/render/particle_emitter.h"
#include "engine/skeleton/animation.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/skeleton/track_entry.h"
#include "game/core/global_parameter.h"
#include "game/props/effects/animation_on_click2.h"
#include "game/props/effects/basket_rotation.h"
#include "game/props/effects/bat_swap.h"
#include "game/props/effects/candle_smoke.h"
#include "game/props/effects/category_assign.h"
#include "game/props/effects/ciwei.h"
#include "game/props/effects/coin_replacer.h"
#include "game/props/effects/color_fade.h"
#include "game/props/effects/perch_look.h"
#include "game/props/effects/replace_control.h"
#include "game/props/effects/skeleton_on_click.h"
#include "game/props/effects/spreader_control.h"
#include "game/props/effects/sprite_renderer_on_selection.h"
#include "heard_sounds.h"

namespace game::testing {
namespace {

// Googletest builds a new fixture for each test, so a test starts with a fresh room; the loops
// inside one test share theirs and must keep their props apart or destroy them.
class PropReactionsTest : public ::testing::Test {
protected:
    PlacementRoom room;

    // The click goes straight to the touch handler with no pointer and no hit test, so one fixed
    // point serves a prop standing anywhere, such as the lever at x 10. `Touch` must be set.
    static void Tap(const Prop& prop) { prop.Touch->OnClick({0, 0, 50}); }

    // A prop with a picture at `foot`; `build` adds to it while it is made.
    Prop Pictured(glm::vec2 foot, std::function<void(engine::Node&)> build,
                  const std::string& sprite = "own") {
        PropSpec spec;
        spec.Foot = foot;
        spec.Size = {0.5f, 0.5f};
        spec.Sprite = true;
        spec.Build = std::move(build);
        Prop prop = room.Add(spec);
        // The name is given only after Add has returned, so `build` has run before the prop is
        // called "own". Tests look for this name to tell whether a component changed the picture.
        prop.Sprite->Sprite = sprite;
        return prop;
    }
    // Nodes already marked for destruction are left out, so one that is still listed while it
    // waits to be removed does not pass for a live one.
    int Roots(const std::string& name) {
        int count = 0;
        for (const auto& root : room.world.Roots())
            count += root->Name == name && !root->IsDestroying() ? 1 : 0;
        return count;
    }
};

TEST_F(PropReactionsTest, ATapPutsTheFlameOutWithAWispOfSmokeAndLightsItAgain) {
    engine::ParticleEmitter* smoke = nullptr;
    engine::Node* flame = nullptr;
    Prop candle = Pictured({0, 0}, [&](engine::Node& root) {
        flame = room.world.CreateNode("Flame", &root);
        flame->AddComponent<AnimationOnClick2>();
        engine::Node* wisp = room.world.CreateNode("Smoke", flame);
        smoke = wisp->AddComponent<engine::ParticleEmitter>();
        // With the automatic start off, smoke that plays later can only come from the tap.
        smoke->PlayOnStart = false;
        smoke->Burst = 3;
        wisp->AddComponent<CandleSmoke>();
    });
    room.Frame();
    // The wisp was created under the flame, but after a frame it hangs from the candle itself. The
    // tap switches the flame node off, and the smoke has to go on playing without it.
    EXPECT_EQ(smoke->GetNode().Parent(), candle.Node) << "the smoke is the candle's";
    EXPECT_FALSE(smoke->IsPlaying());
    Tap(candle);
    room.Frame();
    EXPECT_FALSE(flame->ActiveSelf());
    EXPECT_TRUE(smoke->IsPlaying()) << "put out";
    room.Seconds(3);
    Tap(candle);
    room.Frame();
    EXPECT_TRUE(flame->ActiveSelf());
    EXPECT_FALSE(smoke->IsPlaying()) << "lit again: no smoke";
}

TEST_F(PropReactionsTest, ACreatureShowsItsPerchedLookOnlyOnItsOwnPerch) {
    const struct {
        const char* Name;
        std::function<void(engine::Node&)> Add;
        // `Key` is what the creature's own perch carries as its BaseKey; the other two are the
        // picture names expected there and on a plain shelf. The chicken is given only a standing
        // picture, so on its perch it must show "own".
        std::string Key, OnPerch, Elsewhere;
    } cases[] = {
        {"bat",
         [](engine::Node& n) {
             auto* bat = n.AddComponent<BatControl>();
             bat->BatHanging = "hanging";
             bat->BatStanding = "standing";
         },
         "bat", "hanging", "standing"},
        {"chicken", [](engine::Node& n) { n.AddComponent<JiStand>()->StandSprite = "standing"; },
         "jiwo", "own", "standing"},
    };
    float x = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both cases share one room, so the second is built 20 units further on: perch and shelf
        // at 20 and 25 for the bat, 40 and 45 for the chicken.
        x += 20;
        Prop perch = room.Surface("perch", {x, 0}, 1);
        perch.Base()->BaseKey = c.Key;
        Prop shelf = room.Surface("shelf", {x + 5, 0}, 1);
        Prop creature = Pictured({x + 5, 0}, c.Add);
        room.Frame();
        // The plain shelf comes first on purpose. By the time the chicken reaches its perch it has
        // already shown "standing", so the last check fails if its own picture was not remembered.
        creature.Find->AttachRestored(*shelf.Base());
        room.Frames(2);
        EXPECT_EQ(creature.Sprite->Sprite, c.Elsewhere);
        creature.Find->AttachRestored(*perch.Base());
        room.Frames(2);
        EXPECT_EQ(creature.Sprite->Sprite, c.OnPerch);
    }
}

TEST_F(PropReactionsTest, ASleepingBatWakesTheFirstTimeItIsHeldAndStaysAwake) {
    Prop bat =
        Pictured({0, 0}, [](engine::Node& n) { n.AddComponent<BatSwap>()->SwapSprite = "awake"; });
    room.Frames(3);
    EXPECT_EQ(bat.Sprite->Sprite, "own");
    // Setting the flag directly stands in for a real grab, so the test needs no pointer or drag.
    bat.Selection->Selected = true;
    room.Frames(2);
    // The picture is read only after the bat has been let go, which shows that the change outlasts
    // the hold.
    bat.Selection->Selected = false;
    room.Frames(2);
    EXPECT_EQ(bat.Sprite->Sprite, "awake");
    // The component takes itself off the node after the swap, so later holds have nothing left
    // that could swap the picture again.
    EXPECT_EQ(bat.Node->GetComponent<BatSwap>(), nullptr) << "its work is done";
}

TEST_F(PropReactionsTest, TheGlowFadesOutOverASecondAndBackInOverTheNext) {
    engine::Node* glow = room.world.CreateNode("glow");
    auto* sprite = glow->AddComponent<engine::SpriteRenderer>();
    glow->AddComponent<ColorFade>();
    // Samples are half a second apart: down to 0.5 and 0, back up to 0.5 and 1. The fifth, 0.5
    // again at 2.5 s, shows that the two-second cycle repeats. A start one frame late costs about
    // 0.017 at 60 frames a second, inside the 0.04 allowed.
    for (float alpha : {0.5f, 0.0f, 0.5f, 1.0f, 0.5f}) {
        room.Seconds(0.5f);
        EXPECT_NEAR(sprite->Color.w, alpha, 0.04f);  // it starts on the frame after it shows
    }
}

TEST_F(PropReactionsTest, PartsShowWhileTheirPropIsHeldAndOthersWhileItIsNot) {
    engine::SpriteRenderer *lit = nullptr, *dark = nullptr;
    Prop lantern = Pictured({0, 0}, [&](engine::Node& root) {
        auto* look = root.AddComponent<SpriteRendererOnSelection>();
        lit = room.world.CreateNode("lit", &root)->AddComponent<engine::SpriteRenderer>();
        dark = room.world.CreateNode("dark", &root)->AddComponent<engine::SpriteRenderer>();
        look->SelectedRenderers = {lit};
        look->UnselectedRenderers = {dark};
    });
    // The first round checks the state before any hold, the second the switch, and the third that
    // letting go turns both lists back.
    for (bool held : {false, true, false}) {
        SCOPED_TRACE(held);
        lantern.Selection->Selected = held;
        room.Frames(2);
        EXPECT_EQ(lit->Enabled(), held);
        EXPECT_EQ(dark->Enabled(), !held);
    }
}

TEST_F(PropReactionsTest, FogPuffsWhileHeldDriftFadeAndGo) {
    // Both spreads run in the same room at the same spot, which is why the bottle is destroyed at
    // the end of the round.
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide);
        Prop bottle = Pictured({0, 0}, [&](engine::Node& n) {
            auto* fog = n.AddComponent<SpreaderControl>();
            fog->Fogs = {"fog_a", "fog_b"};
            fog->WideSpread = wide;
        });
        auto* fog = bottle.Node->GetComponent<SpreaderControl>();
        room.Frames(30);
        EXPECT_TRUE(fog->Puffs.empty()) << "nothing while it stands";
        bottle.Selection->Selected = true;
        // Stops at the first frame that has a puff, so `first` counts a single release: one puff
        // in the narrow case, four to seven in the wide one. The limit of 40 frames keeps a bottle
        // that never puffs from hanging the test.
        for (int i = 0; i < 40 && fog->Puffs.empty(); ++i) room.Frame();
        const size_t first = fog->Puffs.size();
        EXPECT_GE(first, wide ? 4u : 1u);
        EXPECT_LE(first, wide ? 7u : 1u);
        engine::Node* puff = fog->Puffs.front().Node.Get();
        const glm::vec3 from = puff->WorldPosition();
        room.Seconds(0.5f);
        const glm::vec3 moved = puff->WorldPosition() - from;
        if (wide) {
            // Only the distance is checked, because the direction differs from puff to puff across
            // the fan: 5 units a second for 0.5 s gives 2.5.
            EXPECT_NEAR(glm::length(moved), 2.5f, 0.15f) << "5 units a second along its fan";
        } else {
            EXPECT_NEAR(moved.x, -1.5f, 0.1f) << "3 units a second to the left";
            EXPECT_GT(moved.y, 0) << "rising";
        }
        // The numbers fit an even fade from 1: half gone after 0.5 s means a life of one second
        // for a wide puff, a quarter gone means two seconds for a narrow one.
        EXPECT_NEAR(puff->GetComponent<engine::SpriteRenderer>()->Color.w, wide ? 0.5f : 0.75f,
                    0.05f);
        bottle.Selection->Selected = false;
        // Let go first so that no new puffs come, then wait just past the longer of the two lives.
        room.Seconds(2.1f);
        EXPECT_TRUE(fog->Puffs.empty()) << "each puff lives its time";
        bottle.Selection->Selected = true;
        room.Seconds(0.6f);
        // There must be live puffs at this point, or the check after hiding the bottle would pass
        // without proving anything.
        ASSERT_FALSE(fog->Puffs.empty());
        bottle.Node->SetActive(false);
        room.Frame();
        EXPECT_TRUE(fog->Puffs.empty()) << "hidden, its puffs go";
        // An empty list alone would not show that the nodes went too, so the world is searched for
        // leftovers by name.
        EXPECT_EQ(Roots("Fog"), 0);
        room.world.Destroy(bottle.Node);
        room.Frame();
    }
}

TEST_F(PropReactionsTest, ATappedEggTurnsIntoItsObjectsOnceAndIsGone) {
    if (!engine::ContentLibrary::Default().Load("Prefabs2/40")->Loaded)
        GTEST_SKIP() << "no content folder";
    HeardSounds heard(room);
    room.world.CreateNode("global")->AddComponent<GlobalParameter>();
    Prop egg = Pictured({0, 0}, [](engine::Node& n) {
        auto* replace = n.AddComponent<ReplaceControl>();
        replace->ObjectsPool = {engine::TemplateRef("Prefabs2/40"),
                                engine::TemplateRef("Prefabs2/42")};
        // More objects than the pool has entries, so the choice has to wrap round: entries 0, 1
        // and then 0 again, giving 40, 42, 40.
        replace->GenerateCount = 3;
    });
    room.Frame();
    // A handle turns empty when its node is destroyed, while the plain pointer in `egg.Node` would
    // be left dangling and could not be tested.
    const engine::Handle<engine::Node> shell(egg.Node);
    Tap(egg);
    // The second tap comes before any frame has passed, while the egg is still there. If it
    // counted, six objects and two "45" sounds would be found below.
    Tap(egg);
    room.Seconds(0.5f);
    EXPECT_FALSE(shell) << "the egg is gone";
    std::vector<std::string> made;
    for (const auto& root : room.world.Roots()) {
        const auto* object = root->GetComponent<MavuObject>();
        if (object) made.push_back(std::to_string(object->MavuSave->PrefabID));
    }
    EXPECT_EQ(made, (std::vector<std::string>{"40", "42", "40"})) << "from the pool in turn";
    int poofs = 0;
    for (const std::string& n : heard.Numbers()) poofs += n == "45" ? 1 : 0;
    EXPECT_EQ(poofs, 1);
}

TEST_F(PropReactionsTest, TheHedgehogsRidersKeepTheirPlacesAndAFreedPlaceIsTakenNext) {
    BaseControl* back = nullptr;
    Prop hedgehog = Pictured({0, 0}, [&](engine::Node& root) {
        back = room.AddBase(root, {{0, 0.3f}, {1, 0.2f}});
        // The limit equals the number of places made below, and there is one more apple than that.
        back->SnapLimit = 3;
        engine::Node* places = room.world.CreateNode("PosRef", &root);
        for (float x : {-0.3f, 0.0f, 0.3f})
            room.world.CreateNode("place", places)->SetLocalPosition({x, 0.5f, 0});
        root.AddComponent<ciwei>()->PosRef = places;
    });
    std::vector<Prop> apples;
    for (int i = 0; i < 4; ++i) apples.push_back(Pictured({5.0f + float(i), 0}, nullptr));
    room.Frame();
    auto* riders = hedgehog.Node->GetComponent<ciwei>();
    // Gives the place number the hedgehog holds for this apple, or -1 when the apple is not among
    // its riders.
    const auto placeOf = [&](const Prop& apple) {
        for (const auto& [finder, place] : riders->Riders)
            if (finder.Get() == apple.Find) return place;
        return -1;
    };
    // The apples go on one at a time with frames between them, so the order of arrival is fixed
    // and apple i must get place i.
    for (int i = 0; i < 3; ++i) {
        apples[size_t(i)].Find->AttachRestored(*back);
        room.Frames(2);
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(placeOf(apples[size_t(i)]), i);
    room.Seconds(1);
    const engine::Node* places = riders->PosRef.Get();
    EXPECT_NEAR(glm::distance(apples[1].Node->WorldPosition(), places->Child(1)->WorldPosition()),
                0, 1e-3)
        << "on its place";
    // The middle rider leaves, so places 0 and 2 stay taken. The newcomer must then get 1, which a
    // simple count of riders would not give.
    apples[1].Find->TryDetach();
    room.Frame();
    EXPECT_EQ(placeOf(apples[1]), -1);
    apples[3].Find->AttachRestored(*back);
    room.Frames(2);
    EXPECT_EQ(placeOf(apples[3]), 1) << "the freed middle place";
    room.Seconds(1);
    // The hedgehog carries its riders along.
    hedgehog.Node->SetWorldPosition(hedgehog.Node->WorldPosition() + glm::vec3(2, 0, 0));
    room.Frame();
    // The places are children of the hedgehog and moved 2 units with it; the apple must have
    // caught up within the one frame.
    EXPECT_NEAR(glm::distance(apples[3].Node->WorldPosition(), places->Child(1)->WorldPosition()),
                0, 1e-3);
}

TEST_F(PropReactionsTest, TheWheelStepsMarkToMarkAndItsSwitchStopsItMidStep) {
    HeardSounds heard(room);
    engine::Node* wheel = room.world.CreateNode("wheel");
    engine::Node* marks = room.world.CreateNode("marks", wheel);
    // Marks stand one unit apart at y 0, so a basket's x reads directly as its position in marks,
    // and its y as how far it hangs below them.
    for (int i = 0; i < 6; ++i)
        room.world.CreateNode("mark", marks)->SetLocalPosition({float(i), 0, 0});
    auto* rotation = wheel->AddComponent<BasketRotation>();
    rotation->PositionReference = marks;
    engine::Node* baskets[3];
    for (int i = 0; i < 3; ++i) baskets[i] = room.world.CreateNode("basket");
    rotation->Basket1 = baskets[0];
    rotation->Basket2 = baskets[1];
    rotation->Basket3 = baskets[2];
    Prop lever = Pictured({10, 0}, [](engine::Node& n) { n.AddComponent<BasketRotationSwitch>(); });
    lever.Node->GetComponent<BasketRotationSwitch>()->Basket = rotation;
    room.Seconds(2.0f + 1.0f);  // the start wait, then half a step
    EXPECT_NEAR(baskets[0]->WorldPosition().x, 2.5f, 0.05f) << "halfway from mark 2 to mark 3";
    EXPECT_NEAR(baskets[0]->WorldPosition().y, -0.6f, 1e-4);
    EXPECT_NEAR(baskets[1]->WorldPosition().y, -1.0f, 1e-4);
    EXPECT_NEAR(baskets[2]->WorldPosition().y, -0.9f, 1e-4);
    EXPECT_EQ(heard.StillLooping(), std::vector<std::string>{"61"});

    Tap(lever);
    room.Frame();  // the baskets follow their points a frame behind
    const float stopped = baskets[0]->WorldPosition().x;
    // Half a step was left, which takes one second. A wheel still turning would have passed mark 3
    // in this time.
    room.Seconds(1.5f);
    EXPECT_NEAR(baskets[0]->WorldPosition().x, stopped, 1e-4) << "frozen between two marks";
    EXPECT_TRUE(heard.StillLooping().empty());
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(lever.Node->LocalRotation()).z), -90, 0.1f);
    Tap(lever);
    room.Seconds(0.5f);
    // Half a second is a quarter of a step, so the basket should be near 2.75. Had the step begun
    // again from mark 2 it would be near 2.25, behind where it stopped.
    EXPECT_GT(baskets[0]->WorldPosition().x, stopped) << "the same step goes on";
    EXPECT_LT(baskets[0]->WorldPosition().x, 3.01f);
    EXPECT_NEAR(glm::eulerAngles(lever.Node->LocalRotation()).z, 0, 1e-3);
    int clacks = 0;
    for (const std::string& n : heard.Numbers()) clacks += n == "62" ? 1 : 0;
    EXPECT_EQ(clacks, 2);
}

// A tappable prop drawn by the shipped skeleton `path`, with `add` on it; null when there is no
// content folder.
engine::SkeletonRenderer* SkeletonProp(PlacementRoom& room, Prop& prop, const std::string& path,
                                       const std::function<void(engine::Node&)>& add) {
    // `Build` fills in `skeleton` while Add runs, so the pointer is ready once Add returns. `add`
    // is called last and finds the touch control and the skeleton already on the node.
    PropSpec spec;
    spec.Selectable = false;
    engine::SkeletonRenderer* skeleton = nullptr;
    spec.Build = [&](engine::Node& root) {
        root.AddComponent<TouchControl>();
        skeleton = root.AddComponent<engine::SkeletonRenderer>();
        skeleton->SkeletonDataPath = path;
        add(root);
    };
    prop = room.Add(spec);
    // This prop gets its touch control from `Build`, so the field is filled in by hand; Tap calls
    // through it.
    prop.Touch = prop.Node->GetComponent<TouchControl>();
    return skeleton->Load() ? skeleton : nullptr;
}

// An empty track gives an empty name, which lets tests compare against "" to see that nothing
// plays.
std::string Playing(const engine::SkeletonRenderer& skeleton, int track = 0) {
    const engine::TrackEntry* entry = skeleton.GetAnimationState()->GetCurrent(track);
    return entry ? entry->GetAnimation().Name : "";
}

TEST_F(PropReactionsTest, TheJackSpringsOutOnceATapAndIsReadyAgainWhenItHasFinished) {
    HeardSounds heard(room);
    Prop box;
    engine::Node* stars = nullptr;
    engine::SkeletonRenderer* skeleton =
        SkeletonProp(room, box, "art/props/small/jack_in_box.json", [&](engine::Node& root) {
            stars = room.world.CreateNode("Stars", &root);
            stars->SetActive(false);
            auto* jack = root.AddComponent<AnimationOnClick3>();
            jack->targetAnimation = "Pop";
            jack->SFXindex = 30;
            jack->ActiveObject = stars;
        });
    if (!skeleton) GTEST_SKIP() << "no content folder";
    auto* jack = box.Node->GetComponent<AnimationOnClick3>();
    // The skeleton pointer reaches the test only when SkeletonProp returns, so it is handed over
    // here, before the first frame runs.
    jack->m_SkeletonAnimation = skeleton;
    room.Frame();
    Tap(box);
    room.Seconds(0.5f);
    Tap(box);  // mid-spring: nothing
    EXPECT_EQ(Playing(*skeleton), "Pop");
    EXPECT_TRUE(stars->ActiveSelf());
    room.Seconds(1.2f);
    EXPECT_EQ(Playing(*skeleton), "") << "cleared once played";
    EXPECT_FALSE(jack->Playing());
    Tap(box);
    room.Frame();
    EXPECT_EQ(Playing(*skeleton), "Pop");
    // Three taps but two sounds: the one in mid-spring started neither the animation nor its
    // sound.
    EXPECT_EQ(heard.Numbers(), (std::vector<std::string>{"30", "30"}));
}

TEST_F(PropReactionsTest, TheFrogsJumpStartsAgainFromItsBeginningAtEveryTap) {
    Prop frog;
    engine::SkeletonRenderer* skeleton =
        SkeletonProp(room, frog, "art/props/small/toy_frog.json", [](engine::Node& root) {
            root.AddComponent<AnimationOnClickControl>()->animationName = "Jump";
        });
    if (!skeleton) GTEST_SKIP() << "no content folder";
    room.Frame();
    Tap(frog);
    room.Seconds(0.5f);
    const float midway = skeleton->GetAnimationState()->GetCurrent(0)->TrackTime();
    EXPECT_NEAR(midway, 0.5f, 0.05f);
    Tap(frog);
    room.Frame();
    EXPECT_EQ(Playing(*skeleton), "Jump");
    // A tap that was ignored would leave the time a little over 0.5 s, so a value near zero proves
    // the restart.
    EXPECT_LT(skeleton->GetAnimationState()->GetCurrent(0)->TrackTime(), 0.05f) << "from the start";
}

TEST_F(PropReactionsTest, TheBearSnoresUntilATapWakesItForThreeSeconds) {
    HeardSounds heard(room);
    Prop bear;
    engine::SkeletonRenderer* skeleton =
        SkeletonProp(room, bear, "art/props/small/bear.json",
                     [](engine::Node& root) { root.AddComponent<BearAnimation>(); });
    if (!skeleton) GTEST_SKIP() << "no content folder";
    auto* sleeper = bear.Node->GetComponent<BearAnimation>();
    sleeper->m_Skeleton = skeleton;
    room.Frames(2);
    EXPECT_EQ(Playing(*skeleton), BearAnimation::Asleep);
    EXPECT_EQ(heard.StillLooping(), std::vector<std::string>{"57"});
    Tap(bear);
    room.Frame();
    EXPECT_EQ(Playing(*skeleton), BearAnimation::Awake);
    EXPECT_TRUE(heard.StillLooping().empty()) << "no snoring while awake";
    room.Seconds(2);
    Tap(bear);  // awake already: nothing
    // This is 3.1 s after the first tap but only 1.1 s after the second. If the second had
    // restarted the three seconds, the bear would still be awake.
    room.Seconds(1.1f);
    EXPECT_EQ(Playing(*skeleton), BearAnimation::Asleep);
    EXPECT_EQ(heard.StillLooping(), std::vector<std::string>{"57"}) << "snoring again";
    EXPECT_EQ(heard.made.size(), 2u) << "one snore before, one after";
}

TEST_F(PropReactionsTest, TheAuthoringHelpersMakeCoinsOnceAndKeepOneCategoryRegistry) {
    if (!engine::ContentLibrary::Default().Load("Effects/Star")->Loaded)
        GTEST_SKIP() << "no content folder";
    engine::Node* tray = room.world.CreateNode("tray");
    engine::Node* markers = room.world.CreateNode("markers");
    for (float x : {1.0f, 2.0f, 3.0f})
        room.world.CreateNode("marker", markers)->SetLocalPosition({x, 1, 0});
    auto* coins = tray->AddComponent<CoinReplacer>();
    coins->CoinPrefab = engine::TemplateRef("Effects/Star");
    coins->TobeReplaced = markers;
    room.Frames(2);
    EXPECT_TRUE(tray->Children().empty()) << "only when asked";
    coins->Execute = true;
    room.Frames(3);
    // The flag is a request that clears itself. Three frames have passed and the tray still holds
    // three coins, not a new set for each frame.
    EXPECT_FALSE(coins->Execute);
    ASSERT_EQ(tray->Children().size(), 3u);
    EXPECT_NEAR(tray->Child(2)->WorldPosition().x, 3, 1e-4);

    auto* categories = room.world.CreateNode("categories")->AddComponent<CategoryAssign>();
    room.Frame();
    EXPECT_EQ(CategoryAssign::Instance.Get(), categories);
    room.world.Destroy(&categories->GetNode());
    room.Frame();
    EXPECT_FALSE(CategoryAssign::Instance);
}

}  // namespace
}  // namespace game::testing
