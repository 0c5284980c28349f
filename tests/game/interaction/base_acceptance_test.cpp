// Which objects a base takes: kind, key, size, count, stacking, hangers, open containers.
#include <gtest/gtest.h>

#include <functional>

#include "game/interaction/open_control.h"
#include "placement_room.h"

namespace game {
namespace {

using testing::PlacementRoom;
using testing::Prop;
using testing::PropSpec;

// Each case adjusts one base and one finder through functions, so it states just what differs from
// a 1 by 1 cup offered to a base that holds one object and is limited to 2 by 2.
struct AcceptCase {
    const char* Name;
    std::function<void(BaseControl&)> SetUpBase;
    std::function<void(FindControl&)> SetUpFinder;
    int AlreadyOn;  // plain objects already on the base
    bool Accepted;
    // Some rules go by the object's name, as the arrow and wine cases show, so a case can replace
    // it.
    const char* FinderName = "cup";
    glm::vec2 FinderSize{1, 1};
};

void None(BaseControl&) {}
void Plain(FindControl&) {}

class Acceptance : public ::testing::TestWithParam<AcceptCase> {};

TEST_P(Acceptance, FollowsTheRulesInOrder) {
    const AcceptCase& c = GetParam();
    PlacementRoom room;
    Prop table = room.Add({"table", {0, 1}, {4, 1}, {{{0, 0.5f}, {4, 0.2f}}}, false});
    PropSpec cupSpec{c.FinderName, {10, 1}, c.FinderSize};
    Prop cup = room.Add(cupSpec);
    for (int i = 0; i < c.AlreadyOn; ++i) {
        Prop other = room.Add({"other", {-10, 1}});
        // The props go on before the limits below are set, so the values chosen there play no part
        // in filling the base.
        other.Find->Attach(*table.Base());
    }
    room.Frame();
    BaseControl& base = *table.Base();
    // These defaults come before the case's own setup so that the case can override them. With
    // SnapLimit 1, a single attached prop already fills the base.
    base.SnapLimit = 1;
    base.MaxObjectWidth = 2;
    base.MaxObjectHeight = 2;
    c.SetUpBase(base);
    c.SetUpFinder(*cup.Find);
    EXPECT_EQ(base.CanbeSnapped(*cup.Find), c.Accepted);
}

// Size limits are exclusive: at a limit of 2, a width of 2 is refused and 1.99 fits, while a 5 by
// 5 character passes regardless. Hanger and eye bases accept a matching object with one already
// on, so they pass over the limit of 1, whereas the clothes hanger in the same state refuses. Many
// cases come in pairs that differ in one setting, such as a key on the base alone and then on both
// sides.
INSTANTIATE_TEST_SUITE_P(
    Base, Acceptance,
    ::testing::Values(
        AcceptCase{"PlainPropFits", None, Plain, 0, true},
        AcceptCase{"FullBaseRefuses", None, Plain, 1, false},
        AcceptCase{"IgnoreLimitTakesMore", [](BaseControl& b) { b.IgnoreLimit = true; }, Plain, 3,
                   true},
        AcceptCase{"ExactlyAsWideAsTheLimitIsRefused", None, Plain, 0, false, "cup", {2, 1}},
        AcceptCase{"JustNarrowerFits", None, Plain, 0, true, "cup", {1.99f, 1}},
        AcceptCase{"ExactlyAsHighAsTheLimitIsRefused", None, Plain, 0, false, "cup", {1, 2}},
        AcceptCase{"CharactersAreNeverTooBig",
                   None,
                   [](FindControl& f) { f.IsHuman = true; },
                   0,
                   true,
                   "kid",
                   {5, 5}},
        AcceptCase{"KeyMismatchRefuses", [](BaseControl& b) { b.BaseKey = "gem1"; }, Plain, 0,
                   false},
        AcceptCase{"KeyMatchFits", [](BaseControl& b) { b.BaseKey = "gem1"; },
                   [](FindControl& f) { f.FindKey = "gem1"; }, 0, true},
        AcceptCase{"PlantOnlyRefusesAToy",
                   [](BaseControl& b) { b.MyBaseAttributes.PlantOnly = true; }, Plain, 0, false},
        AcceptCase{"PlantOnlyTakesAPlant",
                   [](BaseControl& b) { b.MyBaseAttributes.PlantOnly = true; },
                   [](FindControl& f) { f.IsPlant = true; }, 0, true},
        AcceptCase{"HangerRefusesWhatCannotHang",
                   [](BaseControl& b) { b.MyBaseAttributes.IsHanger = true; }, Plain, 0, false},
        AcceptCase{"HangerTakesAHangableOneEvenWhenFull",
                   [](BaseControl& b) { b.MyBaseAttributes.IsHanger = true; },
                   [](FindControl& f) { f.IsHang = true; }, 1, true},
        AcceptCase{"EyesTakeGlassesOnly", [](BaseControl& b) { b.MyBaseAttributes.IsEye = true; },
                   [](FindControl& f) { f.IsGlasses = true; }, 1, true},
        AcceptCase{"EyesRefuseACup", [](BaseControl& b) { b.MyBaseAttributes.IsEye = true; }, Plain,
                   0, false},
        AcceptCase{"MouthTakesFood", [](BaseControl& b) { b.MyBaseAttributes.IsMouth = true; },
                   [](FindControl& f) { f.IsFood = true; }, 0, true},
        AcceptCase{"MouthRefusesACup", [](BaseControl& b) { b.MyBaseAttributes.IsMouth = true; },
                   Plain, 0, false},
        AcceptCase{"ArrowTakesNumberedArrows",
                   [](BaseControl& b) { b.MyBaseAttributes.IsArrow = true; }, Plain, 0, true,
                   "arrow158"},
        AcceptCase{"ArrowRefusesOthers", [](BaseControl& b) { b.MyBaseAttributes.IsArrow = true; },
                   Plain, 0, false, "arrow160"},
        AcceptCase{"WineShelfTakesWine",
                   [](BaseControl& b) { b.MyBaseAttributes.IsWineShelf = true; }, Plain, 0, true,
                   "redwine"},
        AcceptCase{"WineShelfRefusesJuice",
                   [](BaseControl& b) { b.MyBaseAttributes.IsWineShelf = true; }, Plain, 0, false,
                   "juice"},
        AcceptCase{"BodyTakesMatchingClothesWithoutLimit",
                   [](BaseControl& b) {
                       b.MyBaseAttributes.IsBody = true;
                       // A body base accepts only with this flag on. The garment already there
                       // does not matter then, so several can be worn at once.
                       b.IgnoreLimit = true;
                       b.BaseKey = "shirt";
                   },
                   [](FindControl& f) {
                       f.IsCloth = true;
                       f.FindKey = "shirt";
                   },
                   1, true},
        AcceptCase{"BodyRefusesWhileLimited",
                   [](BaseControl& b) {
                       // IgnoreLimit stays off here. The base is empty, the object is clothing and
                       // the keys match, so the missing flag alone causes the refusal, not a full
                       // base.
                       b.MyBaseAttributes.IsBody = true;
                       b.BaseKey = "shirt";
                   },
                   [](FindControl& f) {
                       f.IsCloth = true;
                       f.FindKey = "shirt";
                   },
                   0, false},
        AcceptCase{"ClothesHangerTakesClothesUpToItsLimit",
                   [](BaseControl& b) { b.MyBaseAttributes.IsClothHang = true; },
                   [](FindControl& f) { f.IsCloth = true; }, 1, false},
        AcceptCase{"ClothesPileOntoClothes",
                   [](BaseControl& b) { b.MyBaseAttributes.IsCloth = true; },
                   [](FindControl& f) { f.IsCloth = true; }, 0, true},
        AcceptCase{"AGarmentIsNotHeldInTheHand",
                   [](BaseControl& b) { b.MyBaseAttributes.IsRightHand = true; },
                   [](FindControl& f) { f.IsCloth = true; }, 0, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Acceptance, ClosedContainersRefuseExceptPots) {
    // All three boxes get the same door and base and differ only in name, yet "Pot" and "woodPot"
    // accept the cup while closed.
    for (const char* name : {"cupboard", "Pot", "woodPot"}) {
        PlacementRoom room;
        Prop box = room.Add({name, {0, 1}, {4, 1}, {{{0, 0.5f}, {4, 0.2f}}}, false});
        auto* door = box.Node->AddComponent<OpenControl>();
        Prop cup = room.Add({"cup", {10, 1}});
        room.Frame();  // starting closes the container
        ASSERT_FALSE(door->Opening);
        EXPECT_EQ(box.Base()->CanbeSnapped(*cup.Find), std::string(name) != "cupboard") << name;
        // Opening lifts the refusal for the cupboard and leaves the pots accepting, so being
        // closed was its sole cause.
        door->OnOpen();
        EXPECT_TRUE(box.Base()->CanbeSnapped(*cup.Find)) << name;
    }
}

// Plates pile up: a plate goes only onto an empty plate, and a pile takes things only at its top.
TEST(Acceptance, PlatesPileAndTakeThingsOnlyAtTheTop) {
    PlacementRoom room;
    auto plate = [&](const char* name, float x) {
        Prop p = room.Add({name, {x, 1}, {1.5f, 0.2f}, {{{0, 0.1f}, {1.5f, 0.1f}}}});
        // This mark brings the piling rules into play. The cake below does not get it, so it
        // counts as a thing to put on a plate.
        p.Base()->MyBaseAttributes.MyStackType = BaseAttributes::StackType::Plate;
        return p;
    };
    Prop lower = plate("lower", 0);
    Prop upper = plate("upper", 5);
    Prop third = plate("third", 10);
    Prop cake = room.Add({"cake", {15, 1}, {0.8f, 0.5f}});
    room.Frame();
    // CanbeSnapped only answers and puts nothing on, so both questions are asked of the same empty
    // plate. Attach is what changes the pile.
    EXPECT_TRUE(lower.Base()->CanbeSnapped(*upper.Find));
    EXPECT_TRUE(lower.Base()->CanbeSnapped(*cake.Find));
    upper.Find->Attach(*lower.Base());
    EXPECT_FALSE(lower.Base()->CanbeSnapped(*third.Find));  // not onto a plate that holds one
    EXPECT_FALSE(lower.Base()->CanbeSnapped(*cake.Find));   // the pile takes only at the top
    EXPECT_TRUE(upper.Base()->CanbeSnapped(*cake.Find));
    // With the cake on it, upper is no longer empty, so a third plate is refused although upper is
    // still the top of the pile.
    cake.Find->Attach(*upper.Base());
    EXPECT_FALSE(upper.Base()->CanbeSnapped(*third.Find));  // a plate with a cake on it
}

TEST(Acceptance, TheFindersOwnChecksComeFirst) {
    PlacementRoom room;
    Prop table = room.Add({"table", {0, 1}, {4, 1}, {{{0, 0.5f}, {4, 0.2f}}}});
    Prop kid = room.Add({"kid", {10, 1}});
    room.Frame();
    kid.Find->IsHuman = true;
    BaseControl& base = *table.Base();
    EXPECT_FALSE(kid.Find->BaseConditionCheck(&base));  // props only
    // The kid and the base stay the same between the two checks, so this flag alone decides
    // whether a character may use the base.
    base.SnapWithHuman = true;
    EXPECT_TRUE(kid.Find->BaseConditionCheck(&base));
    // SnapWithHuman is still on here, so it is not what refuses the table.
    EXPECT_FALSE(table.Find->BaseConditionCheck(&base));  // never onto its own base
    // A null base is an allowed argument and gives false, so callers can pass one without testing
    // it first.
    EXPECT_FALSE(kid.Find->BaseConditionCheck(nullptr));
}

}  // namespace
}  // namespace game
