// Bottles and potions held to a mouth or a cup: each pour tips to 30 degrees and back, the mouth
// opens while they pour into it and closes once they are let go, potions change the drinker; a
// spreader shows its effect while held and until it has come to rest on a base again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "../../engine/content/content_test_support.h"
#include "engine/audio/audio_source.h"
#include "engine/content/content_library.h"
#include "engine/core/log.h"
#include "game/characters/character_room.h"
#include "game/characters/character_sizes.h"
#include "game/core/global_parameter.h"
#include "game/core/global_parameter_helpers.h"
#include "game/core/sound_manager.h"
#include "game/props/held/bottle_control.h"
#include "game/props/held/cup_pouring.h"
#include "game/props/held/potion_control.h"
#include "game/props/held/spread_control.h"
#include "heard_sounds.h"
#include "mouth_base.h"

namespace game::testing {
namespace {

enum class Kind { Bottle, Potion };
const char* NameOf(Kind kind) {
    return kind == Kind::Bottle ? "Bottle" : "Potion";
}

// The TEST_P cases run once for each kind. The TEST_F cases share this fixture but have no
// parameter, so they must name a kind themselves and not call GetParam().
class PouringTest : public ::testing::TestWithParam<Kind> {
protected:
    // The floor must accept people before the wait, so that the character can settle on it and the
    // mouth stands still when a test starts to aim at it.
    void SetUp() override {
        floor.Base()->SnapWithHuman = true;
        room.Seconds(0.5f);
    }
    // A prop 0.4 x 0.8 standing on the floor at x = 4, with the control of `kind`.
    Prop Make(Kind kind, std::function<void(PotionControl&)> authored = {}) {
        PropSpec spec;
        spec.Name = NameOf(kind);
        spec.Foot = {4, 0};
        spec.Size = {0.4f, 0.8f};
        spec.Sprite = true;
        spec.Build = [&](engine::Node& root) {
            // The closed look is set before the control is added. The control is only told the
            // open look, yet letting go has to bring this one back.
            root.GetComponent<engine::SpriteRenderer>()->Sprite = "bottle/shut";
            if (kind == Kind::Bottle) {
                auto* bottle = root.AddComponent<BottleControl>();
                bottle->LiquidColor = {0.2f, 0.4f, 1, 1};
                bottle->PouringSprite = "bottle/open";
            } else {
                auto* potion = root.AddComponent<PotionControl>();
                potion->PouringSprite = "bottle/open";
                // `authored` is applied to potions only; for a bottle it is ignored.
                if (authored) authored(*potion);
            }
        };
        Prop p = room.Add(spec);
        // One frame runs before the prop is handed out, because the tests go on to read BottleTop,
        // which nothing here sets.
        room.Frame();
        return p;
    }
    // Works for both kinds because each control is found through its base class. The prop must
    // have such a control, since the pointer is not checked.
    static PouringProp& Control(const Prop& p) { return *p.Node->GetComponent<PouringProp>(); }
    static glm::vec2 Top(const Prop& p) { return glm::vec2(Control(p).BottleTop->WorldPosition()); }
    // Picks the prop up and holds it so that its pouring point is at `point`, stopping just
    // before the first pour starts: it is carried to 2 units above the point, then moved there
    // at once.
    void HoldTopAt(Prop& p, glm::vec2 point) {
        room.Grab(p, p.FootPosition());
        // The difference between the point and the top is how far the whole prop must move. With
        // the top at (4, 0.8) and the point at (0, 1.5), for example, the foot moves by (-4, 0.7),
        // plus 2 upwards.
        room.DragTo(p, p.FootPosition() + (point - Top(p)) + glm::vec2(0, 2));
        // Worked out afresh because the prop has moved: the remaining way is now about 2 units
        // straight down.
        const glm::vec2 finger = p.FootPosition() + (point - Top(p));
        // Both the finger and the node are moved. With the node alone, the last known finger place
        // would still be 2 units above the point. No frame runs here, so the caller's next frame
        // is the first with the prop in place.
        p.Touch->OnTouchPositionChanged({finger, 50});
        p.Node->SetWorldPosition(p.Node->WorldPosition() + glm::vec3(point - Top(p), 0));
    }
    glm::vec2 MouthPoint() const {
        return glm::vec2(human.Mouth->GetNode().WorldPosition()) + glm::vec2(0.1f, -0.12f);
    }
    bool MouthOpen() const { return human.Shows("chidongxi") == "chidongxi"; }
    // The eating module keeps bottles and potions in separate fields. Both are returned as a plain
    // component handle, so that one test can compare either of them with the held prop; the handle
    // is empty when nothing is waiting.
    engine::Handle<engine::Component> Pending(Kind kind) const {
        EatControl* eat = human.Mouth->GetNode().GetComponent<EatControl>();
        if (kind == Kind::Bottle)
            return engine::Handle<engine::Component>(eat->PendingBottle.Get());
        return engine::Handle<engine::Component>(eat->PendingPotion.Get());
    }

    // The room must be declared before the floor and the character, because their initialisers
    // build them in it.
    CharacterRoom room;
    Prop floor = room.Floor(0);
    Character human = room.Human({0, 0});
};

TEST_P(PouringTest, AtTheMouthEachPourTipsToThirtyDegreesAtOnceAndBackInAboutTwoThirdsOfASecond) {
    Prop p = Make(GetParam());
    HoldTopAt(p, MouthPoint());
    // Frame by frame: the tilt rises to 30 at once (the drink pours as it reaches the lips), then
    // falls back to upright at 45 degrees a second.
    constexpr float up = PouringProp::MouthTipSpeed / 60, down = PouringProp::PourSpeed / 60;
    std::vector<float> angles;
    int pours = 0;
    bool wasShaking = false;
    // 200 frames are about 3.3 s, room for the whole first pour and the start of a second.
    for (int frame = 0; frame < 200; ++frame) {
        room.Frame();
        const PouringProp& c = Control(p);
        // Adds one only in the frame where Shaking turns from false to true, so a pour that lasts
        // many frames is counted once.
        pours += c.Shaking && !wasShaking;
        wasShaking = c.Shaking;
        // Only the first pour is recorded. An angle above 180 means that the last step back went
        // slightly past upright and wrapped round, 359.5 standing for -0.5, and it is stored as 0
        // to keep the steps comparable.
        if (pours == 1 && c.Shaking)
            angles.push_back(c.WrappedAngle() > 180 ? 0 : c.WrappedAngle());
    }
    ASSERT_GE(pours, 2) << "it pours again while it stays held there";
    ASSERT_FALSE(angles.empty());
    // Set to 1 degree, then the first step in the same frame.
    EXPECT_NEAR(angles.front(), 1.0f + up, 0.01f);
    const auto peak = std::max_element(angles.begin(), angles.end());
    // The tilt grows in whole steps, so it may pass 30 degrees, but by less than one step.
    EXPECT_GE(*peak, PouringProp::PourAngle);
    EXPECT_LT(*peak, PouringProp::PourAngle + up + 0.01f);
    EXPECT_LE(float(peak - angles.begin()) / 60, 0.1f) << "full tilt within a tenth of a second";
    // The rise may take 0.1 s and the way back 30 / 45 = 0.67 s, together about 0.77 s or 46
    // frames, with four frames allowed either way.
    EXPECT_NEAR(float(angles.size()) / 60, 0.1f + 30.0f / 45, 4.0f / 60) << "one pour, up and down";
    // Every step is held between the two speeds, so the tilt cannot jump, neither at the turn nor
    // when it comes to rest.
    for (size_t i = 1; i < angles.size(); ++i) {
        const float step = angles[i] - angles[i - 1];
        EXPECT_LE(step, up + 0.01f) << "frame " << i;
        EXPECT_GE(step, -down - 0.01f) << "frame " << i;
    }
}

TEST_P(PouringTest, HeldToTheMouthItOpensItAndLettingGoClosesIt) {
    // Let go at three moments: before, during and between pours.
    for (int framesHeld : {0, 20, 90}) {
        SCOPED_TRACE(framesHeld);
        Prop p = Make(GetParam());
        HoldTopAt(p, MouthPoint());
        // One frame more than the case says, because HoldTopAt() runs none after the last move and
        // the prop needs a frame to find the mouth.
        room.Frames(framesHeld + 1);
        PouringProp& c = Control(p);
        ASSERT_EQ(c.Mouth.Get(), human.Mouth);
        EXPECT_EQ(Pending(GetParam()).Get(), static_cast<engine::Component*>(&c));
        EXPECT_EQ(p.Sprite->Sprite, "bottle/open");
        // The mouth shows itself open only a frame after the prop has registered with it.
        room.Frame();
        EXPECT_TRUE(MouthOpen());

        room.Release(p);
        EXPECT_EQ(c.Mouth.Get(), nullptr);
        EXPECT_EQ(p.Sprite->Sprite, "bottle/shut");
        room.Frame();
        EXPECT_FALSE(MouthOpen()) << "the mouth closes the frame after the prop is let go";
        // Time for the prop to finish tipping back and to fall to a base.
        room.Seconds(2);
        EXPECT_EQ(c.WrappedAngle(), 0.0f) << "upright again";
        EXPECT_TRUE(p.Find->Arrived);
        EXPECT_NE(p.On(), nullptr) << "settled on a base";
        EXPECT_FALSE(MouthOpen());
        // The next round makes a new prop at the same place, so this one has to leave the room
        // first.
        room.world.Destroy(p.Node);
        room.Frame();
    }
}

INSTANTIATE_TEST_SUITE_P(Props, PouringTest, ::testing::Values(Kind::Bottle, Kind::Potion),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

// The liquids' cups, standing in for the module that fills them: one cup collider, and every
// fill it was asked for.
struct FakeCups {
    explicit FakeCups(CharacterRoom& room) {
        engine::Node* node = room.world.CreateNode("cup");
        node->SetWorldPosition({8, 1, 50});
        cup = node->AddComponent<engine::BoxCollider2D>();
        cup->Size = {0.5f, 0.5f};
        auto& pouring = room.world.Service<CupPouring>();
        // Both callbacks keep a pointer to this object and stay in the world's service, so it must
        // live for as long as the room is still run with them in place.
        pouring.FindCup = [this](glm::vec2 point, float radius) -> engine::Collider2D* {
            const glm::vec2 nearest = cup->ClosestPoint(point);
            return glm::distance(nearest, point) <= radius ? cup : nullptr;
        };
        pouring.Fill = [this](engine::Collider2D& into, const glm::vec4& color) {
            // The colour is stored as a copy, so it can be compared after the pour is over.
            fills.emplace_back(&into, color);
        };
    }
    // The cup is centred at y = 1 and 0.5 high, so its top edge is at 1.25. This point is 0.05
    // above that edge, outside the collider but within any search radius of 0.05 or more.
    glm::vec2 Rim() const { return {8, 1.3f}; }
    engine::BoxCollider2D* cup = nullptr;
    std::vector<std::pair<engine::Collider2D*, glm::vec4>> fills;
};

TEST_F(PouringTest, ABottleFillsACupOncePerPourAndForgetsItWhenLetGo) {
    FakeCups cups(room);
    Prop p = Make(Kind::Bottle);
    auto& bottle = static_cast<BottleControl&>(Control(p));
    HoldTopAt(p, cups.Rim());
    room.Frame();
    ASSERT_EQ(bottle.CupCollider.Get(), cups.cup);
    // Over a cup the bottle does not tip as fast as at a mouth, where full tilt takes at most a
    // tenth of a second. At 45 degrees a second, 30 degrees take about 0.67 s, so nothing may have
    // been filled yet.
    room.Seconds(0.6f);
    EXPECT_TRUE(cups.fills.empty()) << "it fills at full tilt";
    room.Seconds(2.2f);
    ASSERT_EQ(cups.fills.size(), 2u) << "two pours in 2.8 s";
    for (const auto& [into, color] : cups.fills) {
        EXPECT_EQ(into, cups.cup);
        EXPECT_EQ(color, bottle.LiquidColor);
    }
    room.Release(p);
    EXPECT_EQ(bottle.CupCollider.Get(), nullptr);
    // Time enough for another fill if the pour had gone on after the bottle was let go.
    room.Seconds(2);
    EXPECT_EQ(cups.fills.size(), 2u) << "a pour cut off fills nothing";
}

TEST_F(PouringTest, APotionPoursIntoMouthsOnlyAndWithoutTheLiquidsNoCupIsFound) {
    FakeCups cups(room);
    Prop potion = Make(Kind::Potion);
    HoldTopAt(potion, cups.Rim());
    // Well beyond the time a bottle needs to reach full tilt at this same point, so a potion that
    // took notice of the cup would have tipped by now.
    room.Seconds(1.5f);
    EXPECT_FALSE(Control(potion).Shaking);
    EXPECT_EQ(Control(potion).WrappedAngle(), 0.0f);
    room.Release(potion);
    room.Seconds(1.5f);

    // An empty callback stands for a world without the liquids; the bottle has to notice this
    // before it calls it.
    room.world.Service<CupPouring>().FindCup = nullptr;
    Prop bottle = Make(Kind::Bottle);
    HoldTopAt(bottle, cups.Rim());
    room.Seconds(1.5f);
    EXPECT_FALSE(Control(bottle).Shaking);
    EXPECT_TRUE(cups.fills.empty());
}

// One potion's effects on whoever drinks it.
struct PotionCase {
    // The cases fill these fields by position, so a field that is added or moved changes the
    // meaning of every case listed below.
    const char* Name;
    std::function<void(PotionControl&)> Authored;
    bool Dwarf = false;
    float Scale = 1;              // the drinker's scale afterwards
    bool ChangeSize = false;      // the record keeps the size
    int OverrideColor = -1;       // the record's tint afterwards: -1 untouched, 0 off, 1 on
    const char* Expression = "";  // the face animation afterwards
};

class PotionEffects : public ::testing::TestWithParam<PotionCase> {};

TEST_P(PotionEffects, ApplyInOrderToTheDrinker) {
    const PotionCase& c = GetParam();
    CharacterRoom room;
    Prop floor = room.Floor(0);
    floor.Base()->SnapWithHuman = true;
    Character drinker = c.Dwarf ? room.Dwarf({0, 0}) : room.Human({0, 0});
    room.Seconds(0.5f);
    PropSpec spec;
    spec.Name = "potion";
    spec.Foot = {4, 0};
    spec.Size = {0.4f, 0.8f};
    PotionControl* potion = nullptr;
    spec.Build = [&](engine::Node& root) {
        potion = root.AddComponent<PotionControl>();
        // The effects are chosen while the potion is being built, before its first frame.
        c.Authored(*potion);
    };
    room.Add(spec);
    room.Frame();
    CharacterData& look = *drinker.Parts.Object->MavuSave->My_CharacterData;
    look.OverrideColor = c.OverrideColor == 0;  // so that a restore shows
    // Called directly, without carrying or tipping, so these cases depend on the effects alone and
    // not on the timing of a pour.
    potion->ApplyEffects(*drinker.Mouth);
    room.Frame();

    EXPECT_NEAR(drinker.Parts.Node->WorldScale().x, c.Scale, 1e-4f);
    EXPECT_EQ(look.ChangeSize, c.ChangeSize);
    // With -1 the tint is not checked at all. For 0 the record started as on and for 1 as off, so
    // in both cases the potion must really have changed it.
    if (c.OverrideColor >= 0) {
        EXPECT_EQ(look.OverrideColor, c.OverrideColor == 1);
    }
    // The face animation plays on track 10. An empty track is read as an empty name, so a case
    // without an expression also requires that no face was started.
    const engine::TrackEntry* face = drinker.State().GetCurrent(10);
    EXPECT_EQ(face ? face->GetAnimation().Name : "", c.Expression);
}

// The cases that set two flags fix the order of the effects: a change comes before its restore, so
// the restore wins, and BieZui comes after JinBi, so it is the face that stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, PotionEffects,
    ::testing::Values(
        PotionCase{"SkinColour",
                   [](PotionControl& p) {
                       p.ChangeSkinColor = true;
                       p.TargetSkinColor = {0.4f, 0.8f, 0.3f, 1};
                   },
                   false, 1, false, 1},
        PotionCase{"ColourThenRestoredInTheSamePour",
                   [](PotionControl& p) { p.ChangeSkinColor = p.RestoreSkinColor = true; }, false,
                   1, false, 0},
        PotionCase{"AHumanShrinks", [](PotionControl& p) { p.ChangeBodyZie = true; }, false,
                   ShrunkHumanScale, true},
        PotionCase{"ADwarfGrows", [](PotionControl& p) { p.ChangeBodyZie = true; }, true,
                   GrownDwarfScale, true},
        PotionCase{"ShrunkThenRestoredInTheSamePour",
                   [](PotionControl& p) { p.ChangeBodyZie = p.RestoreBodySize = true; }, false,
                   NormalCharacterScale, false},
        PotionCase{"Jinbi", [](PotionControl& p) { p.BiaoQingJinbi = true; }, false, 1, false, -1,
                   "JinBi"},
        PotionCase{"Hongyaowan1", [](PotionControl& p) { p.BiaoQingHongyaowan1 = true; }, false, 1,
                   false, -1, "HongYaoWan1"},
        PotionCase{"Hongyaowan2", [](PotionControl& p) { p.BiaoQingHongyaowan2 = true; }, false, 1,
                   false, -1, "HongYaoWan2"},
        PotionCase{"TheLastFaceWins",
                   [](PotionControl& p) { p.BiaoQingJinbi = p.BiaoQingBiezui = true; }, false, 1,
                   false, -1, "BieZui"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PouringTest, ASadPotionIsGoneAfterItsFirstPourIntoAMouth) {
    Prop p = Make(Kind::Potion, [](PotionControl& potion) { potion.BiaoQingShangxin = true; });
    // A handle turns false once the node is destroyed, while the plain pointer in the prop would
    // be left dangling.
    engine::Handle<engine::Node> node = p.Node;
    HoldTopAt(p, MouthPoint());
    room.Frames(2);
    ASSERT_TRUE(node) << "still tipping";
    // At a mouth full tilt comes within 0.1 s, so 0.2 s is enough for the effects to be applied
    // and the potion to be used up, long before the tilt is back at upright.
    room.Seconds(0.2f);
    EXPECT_FALSE(node) << "poured as soon as it reached the lips";
    const engine::TrackEntry* face = human.State().GetCurrent(10);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->GetAnimation().Name, "ShangXin");
    EXPECT_FALSE(Pending(Kind::Potion)) << "the mouth no longer has it";
}

TEST_F(PouringTest, APotionPouredIntoAMouthWithNoCharacterChangesNothingAndStaysWhole) {
    // An animal's mouth, like the cat's, away from the person.
    engine::Node* animal = room.world.CreateNode("animal");
    EatControl* lone = nullptr;
    {
        // The animal, its mouth and the link between them are all put together inside the scope.
        // The ASSERT after the next frame checks that the mouth's base found the animal's
        // MavuObject, without which this case would prove nothing.
        engine::World::BuildScope scope(room.world, animal);
        animal->AddComponent<MavuObject>();
        lone = AddMouth(room, {-5, 2});
        lone->GetNode().SetParent(animal);
        // A wide mouth, so the tipping potion stays at it.
        lone->GetNode().GetComponent<engine::BoxCollider2D>()->Size = {1, 1};
    }
    room.Frame();
    ASSERT_EQ(lone->GetNode().GetComponent<BaseControl>()->MavuObject.Get(),
              animal->GetComponent<MavuObject>());
    Prop p = Make(Kind::Potion, [](PotionControl& potion) {
        // In a person's mouth the first flag would use the potion up and the second would change
        // the drinker's size. Here neither may happen.
        potion.BiaoQingShangxin = true;
        potion.ChangeBodyZie = true;
    });
    engine::Handle<engine::Node> node = p.Node;
    HoldTopAt(p, glm::vec2(lone->GetNode().WorldPosition()));
    room.Frames(2);
    ASSERT_EQ(Control(p).Mouth.Get(), lone->GetNode().GetComponent<BaseControl>()) << "it pours";
    // A whole pour takes about 0.77 s, so by now the potion has been at full tilt once.
    room.Seconds(1.0f);
    ASSERT_TRUE(node) << "not used up";
    EXPECT_NEAR(human.Parts.Node->WorldScale().x, 1.0f, 1e-4f);
}

TEST_F(PouringTest, AShrinkingPotionPouredIntoAMouthHalvesAPersonWhomSmallPlacesThenTake) {
    Prop bed = room.Surface("doll_bed", {-6, 1}, 2);
    // People are allowed on the bed, so SmallOnly is the one reason set here for refusing this
    // person before the potion.
    bed.Base()->SnapWithHuman = true;
    bed.Base()->MyBaseAttributes.SmallOnly = true;
    room.Frame();
    ASSERT_FALSE(bed.Base()->CanbeSnapped(*human.Parts.Find));
    Prop p = Make(Kind::Potion, [](PotionControl& potion) { potion.ChangeBodyZie = true; });
    HoldTopAt(p, MouthPoint());
    // Two frames are too short for full tilt, so the size must not have changed yet; the next 0.2
    // s carry the tilt past it.
    room.Frames(2);
    EXPECT_NEAR(human.Parts.Node->WorldScale().x, 1.0f, 1e-4f) << "not before full tilt";
    room.Seconds(0.2f);
    EXPECT_NEAR(human.Parts.Node->WorldScale().x, ShrunkHumanScale, 1e-4f);
    EXPECT_TRUE(human.Parts.Object->MavuSave->My_CharacterData->ChangeSize);
    // The bed refused the same person above; nothing but the drink has come in between.
    EXPECT_TRUE(bed.Base()->CanbeSnapped(*human.Parts.Find));
}

TEST_P(PouringTest, EachPourIntoAMouthStartsWithItsSounds) {
    HeardSounds sounds(room);
    room.Frame();
    Prop p = Make(GetParam());
    HoldTopAt(p, MouthPoint());
    // Picking the prop up may make sounds of its own, so the list is emptied once it is in place
    // and only the pours are compared.
    sounds.made.clear();
    // The second pour starts after about 0.8 s and a third could not start before about 1.5 s, so
    // exactly two starts fall within this wait.
    room.Seconds(1.4f);  // two pours, each about 0.77 s
    const std::vector<std::string> expected = GetParam() == Kind::Bottle
                                                  ? std::vector<std::string>{"6", "6"}
                                                  : std::vector<std::string>{"6", "39", "6", "39"};
    EXPECT_EQ(sounds.Numbers(), expected);
}

// A spreader in a room whose effect 4 is a small template.
struct Spreading : ::testing::Test {
    // The order of these members matters: the library is built on this folder, and the room, which
    // holds a reference into the library, is destroyed before both.
    engine::test::ContentFiles files;
    engine::ContentLibrary library{engine::ResourcePaths(files.Root())};
    PlacementRoom room;
    Prop floor = room.Floor(0);
    Prop wand;
    SpreadControl* spread = nullptr;

    void SetUp() override {
        files.Write("Effects/Sparkle.json", R"({"name": "sparkle"})");
        auto* global = room.world.CreateNode("global")->AddComponent<GlobalParameter>();
        // Five slots make index 4 valid; the other four stay empty, so the sparkle can only come
        // from the index the wand is given.
        global->RunTimeEffects = std::vector<engine::TemplateRef>(5);
        global->RunTimeEffects[4] = engine::TemplateRef("Effects/Sparkle", &library);
        PropSpec spec;
        spec.Name = "wand";
        spec.Foot = {4, 0};
        spec.Size = {0.3f, 1};
        spec.Build = [&](engine::Node& root) { spread = root.AddComponent<SpreadControl>(); };
        wand = room.Add(spec);
        // Set once the control exists but before the wait below runs the first frame.
        spread->FXindex = 4;
        room.Seconds(0.5f);
    }
    // Null when there is no holder, when the holder is empty, or when its first child is already
    // being destroyed; such a child may still hang there but no longer counts as an effect.
    engine::Node* Effect() const {
        engine::Node* ref = spread->FXref.Get();
        return ref && ref->ChildCount() > 0 && !ref->Child(0)->IsDestroying() ? ref->Child(0)
                                                                              : nullptr;
    }
};

TEST_F(Spreading, TiltsToSixtyWithItsEffectWhileHeldAndKeepsItUntilItArrives) {
    ASSERT_TRUE(spread->FXref);
    // The wand is 1 unit high, so its top is half a unit above its middle.
    EXPECT_NEAR(spread->FXref->LocalPosition().y, 0.5f, 1e-4f) << "at the collider's top";
    room.Grab(wand, wand.FootPosition());
    ASSERT_NE(Effect(), nullptr);
    EXPECT_EQ(Effect()->Name, "sparkle");
    EXPECT_EQ(glm::vec3(Effect()->LocalPosition()), glm::vec3(0));
    room.DragTo(wand, {2, 4});
    EXPECT_FLOAT_EQ(spread->WrappedAngle(), SpreadControl::HeldAngle);
    ASSERT_NE(Effect(), nullptr);

    room.Release(wand);
    bool keptUntilArrival = true;
    int frames = 0;
    // Stops after 300 frames, about 5 s, so that a wand that never arrives fails the ASSERT below
    // and does not hang the test.
    while (!wand.Find->Arrived && frames++ < 300) {
        room.Frame();
        // Once false it stays false, so a single frame without the effect on the way down is
        // enough to fail. The frame of the arrival itself is excused, because the effect may go
        // from then on.
        keptUntilArrival = keptUntilArrival && (wand.Find->Arrived || Effect() != nullptr);
    }
    ASSERT_TRUE(wand.Find->Arrived);
    EXPECT_TRUE(keptUntilArrival) << "the effect stays while it falls";
    EXPECT_GT(frames, 10) << "it had a way to fall";
    room.Frames(2);
    EXPECT_EQ(Effect(), nullptr) << "removed once it has come to rest";
    EXPECT_EQ(spread->WrappedAngle(), 0.0f);
    EXPECT_EQ(wand.On(), floor.Base());
}

TEST_F(Spreading, ALoopingSoundFollowsItWhileHeldAndStopsWhenLetGo) {
    HeardSounds sounds(room);
    room.Frame();
    room.Grab(wand, wand.FootPosition());
    ASSERT_EQ(sounds.Numbers(), (std::vector<std::string>{"16", "~20"}))
        << "picked up, then the loop";
    room.DragTo(wand, {2, 4});
    // Kept as a handle so that it can still be asked after the sound's node has been destroyed.
    engine::Handle<engine::Node> loop = spread->SFX;
    ASSERT_TRUE(loop);
    EXPECT_EQ(glm::vec2(loop->WorldPosition()), wand.Position());
    room.Release(wand);
    // The sound is gone one frame after letting go, unlike the effect, which lasts until the wand
    // has arrived.
    room.Frame();
    EXPECT_FALSE(loop);
}

}  // namespace
}  // namespace game::testing
