// The witch's house as shipped: the magic door waits for the three gems, and the potions between
// them have every effect a potion can have.
#include <gtest/gtest.h>

#include <set>

#include "engine/content/content_library.h"
#include "engine/core/world.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/characters/eat_control.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/props/food/cat_control.h"
#include "game/props/garden/swap_sprite_control.h"
#include "game/props/held/potion_control.h"
#include "game/scenes/magic_door.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Loads the shipped scene from the content folder into a new world for each test and checks that
// what is placed there fits the code that uses it. SetUp loads the scene and steps one frame; the
// tests then find their objects by type with All or by node name with Named. The door and potion
// tests only read the loaded data. The cat tests drive the cat, swapping its look or offering it a
// sweet, and read the result from its nodes and its skeleton.
const fs::path kContent = fs::path(TALETOWN_SOURCE_DIR) / "content";
constexpr int kScene = 3;

class WitchHouseRoom : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ContentErrors errors;
        // A fatal failure in SetUp makes the test body be skipped, so no test runs on a scene that
        // did not load. Errors that did not stop the load are reported on the next line.
        ASSERT_TRUE(library.LoadScene(world, kScene, &errors));
        EXPECT_TRUE(errors.Empty()) << errors.Text();
        world.Step(1.0f / 60);
    }
    template <class T>
    std::vector<T*> All() const {
        // The same vector is handed to each root in turn, so the result covers the whole world and
        // relies on the call adding to what is there.
        std::vector<T*> found;
        for (const auto& root : world.Roots()) root->GetComponentsInChildren(found);
        return found;
    }
    // The first object with the name wins. A missing one is recorded as a failure but does not
    // stop the test, so callers must check for null before they use the result.
    MavuObject* Named(const std::string& name) const {
        for (MavuObject* object : All<MavuObject>()) {
            if (object->GetNode().Name == name) return object;
        }
        ADD_FAILURE() << "no object " << name;
        return nullptr;
    }

    engine::World world;
    engine::ContentLibrary library{engine::ResourcePaths(kContent)};
};

TEST_F(WitchHouseRoom, TheMagicDoorWaitsForTheThreeGemsEachInItsOwnHolder) {
    const std::vector<MagicDoor*> doors = All<MagicDoor>();
    ASSERT_EQ(doors.size(), 1u);
    const MagicDoor& door = *doors[0];
    EXPECT_FALSE(door.Opened);
    EXPECT_FALSE(door.AllFilled());
    EXPECT_TRUE(door.BaseBehind);
    EXPECT_EQ(door.openEffects.size(), 1u);
    ASSERT_EQ(door.baseControls.size(), 3u);
    // The order matters: gem k is paired with the door's holder k, whose key counts from 1, so
    // gem_heart must go with "gem1" and gem_star with "gem3".
    const char* gems[] = {"gem_heart", "gem_drop", "gem_star"};
    for (size_t k = 0; k < 3; ++k) {
        BaseControl* holder = door.baseControls[k].Get();
        ASSERT_NE(holder, nullptr) << k;
        EXPECT_EQ(holder->BaseKey, "gem" + std::to_string(k + 1));
        const MavuObject* gem = Named(gems[k]);
        ASSERT_NE(gem, nullptr);
        FindControl* find = gem->GetMavuFunction<FindControl>();
        ASSERT_NE(find, nullptr);
        EXPECT_EQ(find->FindKey, holder->BaseKey) << gems[k];
        // Each gem is tried in all three holders, since matching keys alone would not show that
        // the others refuse it. For gem_drop, where k is 1, the answers must be no, yes, no.
        for (size_t other = 0; other < 3; ++other) {
            EXPECT_EQ(door.baseControls[other]->CanbeSnapped(*find), other == k)
                << gems[k] << " in holder " << other;
        }
    }
}

TEST_F(WitchHouseRoom, ThePotionsBetweenThemChangeSkinSizeAndFace) {
    const std::vector<PotionControl*> potions = All<PotionControl>();
    EXPECT_EQ(potions.size(), 6u);
    // A set counts an effect once however many potions share it.
    std::set<std::string> effects;
    for (const PotionControl* p : potions) {
        const std::string name = p->GetNode().Name;
        // PouringSprite is a path relative to the content folder, so a misspelt one is caught
        // here.
        EXPECT_TRUE(fs::exists(kContent / p->PouringSprite)) << name << ": " << p->PouringSprite;
        // One row for each effect. A new effect needs a row here and a higher count in the check
        // after the loop.
        const std::pair<bool, const char*> flags[] = {{p->ChangeSkinColor, "skin colour"},
                                                      {p->RestoreSkinColor, "own skin colour"},
                                                      {p->ChangeBodyZie, "size"},
                                                      {p->RestoreBodySize, "own size"},
                                                      {p->BiaoQingJinbi, "jinbi"},
                                                      {p->BiaoQingShangxin, "shangxin"},
                                                      {p->BiaoQingHongyaowan1, "hongyaowan1"},
                                                      {p->BiaoQingHongyaowan2, "hongyaowan2"},
                                                      {p->BiaoQingBiezui, "biezui"}};
        bool any = false;
        for (const auto& [set, effect] : flags) {
            if (set) effects.insert(effect);
            any = any || set;
        }
        // Checked for each potion, because the total below could reach nine even if one of the
        // potions had no effect.
        EXPECT_TRUE(any) << name << " does nothing";
    }
    EXPECT_EQ(effects.size(), 9u) << "every effect is in some potion";
}

TEST_F(WitchHouseRoom, TheCatShowsTheMovingPartsOfTheLookItHas) {
    MavuObject* cat = Named("cat");
    ASSERT_NE(cat, nullptr);
    SwapSpriteControl* looks = cat->GetMavuFunction<SwapSpriteControl>();
    ASSERT_NE(looks, nullptr);
    // A missing part is recorded as a failure and reads as hidden, so the null node is never
    // followed.
    auto shown = [&](const char* part) {
        const engine::Node* node = cat->GetNode().Find(part);
        EXPECT_NE(node, nullptr) << part;
        return node && node->ActiveSelf();
    };
    // Sitting, its tail swings and its chest breathes; asleep, its back rises and falls.
    struct Case {
        bool Asleep;
        bool Tail, Chest, Flank;
    };
    // The third case repeats the first to show that waking brings back the tail and chest and
    // hides the flank again.
    for (const Case& c : {Case{false, true, true, false}, Case{true, false, false, true},
                          Case{false, true, true, false}}) {
        SCOPED_TRACE(c.Asleep ? "asleep" : "sitting");
        // No frame is stepped before the checks, so the parts have to change within this call.
        looks->SetSwapped(c.Asleep);
        EXPECT_EQ(looks->Swapped(), c.Asleep);
        EXPECT_EQ(shown("Tail"), c.Tail);
        EXPECT_EQ(shown("Chest"), c.Chest);
        EXPECT_EQ(shown("Flank"), c.Flank);
    }
}

TEST_F(WitchHouseRoom, TheCatOpensItsMouthForHeldFoodAndEatsWhatIsPutOnIt) {
    MavuObject* cat = Named("cat");
    ASSERT_NE(cat, nullptr);
    CatControl* control = cat->GetMavuFunction<CatControl>();
    ASSERT_NE(control, nullptr);
    EatControl* eat = cat->GetMavuFunction<EatControl>();
    ASSERT_NE(eat, nullptr);
    // The eating control must point to this same cat control, as the test feeds the one and reads
    // the mouth and the chew from the other.
    ASSERT_EQ(eat->CatControl.Get(), control);
    BaseControl* mouth = eat->BaseControl.Get();
    ASSERT_TRUE(mouth && mouth->MyBaseAttributes.IsMouth);
    const engine::Skeleton* skeleton = control->SkeletonAnimation->GetSkeleton();
    ASSERT_NE(skeleton, nullptr);
    // Gives the name of the picture now in the mouth's slot, or an empty string if the slot or its
    // picture is missing, so that the comparison fails without following a null pointer.
    auto shown = [&] {
        const engine::Slot* slot = const_cast<engine::Skeleton*>(skeleton)->FindSlot("maozui1");
        return slot && slot->Attachment ? slot->Attachment->Name : std::string();
    };
    EXPECT_EQ(shown(), "maozui1");

    // A sweet held to the cat opens its mouth; put on it, it is eaten at once, with a chew.
    MavuObject* sweet = Named("candy_plum");
    ASSERT_NE(sweet, nullptr);
    FindControl* find = sweet->GetMavuFunction<FindControl>();
    ASSERT_TRUE(find && find->IsFood);
    // The sweet is offered without a drag, by setting both links by hand: the mouth as the sweet's
    // preview base, and the sweet as the food the cat is waiting for.
    find->BasePreview = mouth;
    eat->PendingFood = find;
    world.Step(1.0f / 60);
    EXPECT_EQ(shown(), "maozuichidx");
    engine::Handle<engine::Node> sweetNode(&sweet->GetNode());
    mouth->Attach(*find);
    // The preview is cleared before the frame is stepped, because that frame destroys the sweet
    // and find with it.
    find->BasePreview.Reset();
    world.Step(1.0f / 60);
    EXPECT_FALSE(sweetNode) << "eaten";
    // The chew is looked up on the track numbered just past the random animations: with three of
    // them on tracks 0 to 2, it would be track 3.
    const engine::TrackEntry* chew = control->SkeletonAnimation->GetAnimationState()->GetCurrent(
        int(control->RandomAnimations.size()));
    ASSERT_NE(chew, nullptr);
    EXPECT_EQ(chew->GetAnimation().Name, control->Eat);
    // Chewed, the mouth closes.
    for (int frame = 0; frame < 60; ++frame) world.Step(1.0f / 60);
    EXPECT_EQ(shown(), "maozui1");
}

}  // namespace
}  // namespace game
