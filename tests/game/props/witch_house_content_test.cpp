// The witch's house as shipped: its templates are what the layout tool makes of its description,
// the room starts with everything on the base its record names, the magic door waits for the
// three gems, and the potions between them have every effect a potion can have.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/content/content_library.h"
#include "engine/content/content_test_support.h"
#include "engine/core/world.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/props/held/potion_control.h"
#include "game/scenes/magic_door.h"
#include "game/tools/initial_attachments.h"
#include "game/tools/prefab_registry.h"
#include "game/tools/prop_maker.h"

namespace game {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(TALETOWN_SOURCE_DIR) / "content";
const char* kDescription = "Prefabs2/descriptions/witchhouse.json";
constexpr int kScene = 3;

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(WitchHouseContent, TheTemplatesAreWhatTheirDescriptionMakes) {
    engine::test::ContentFiles copy;
    fs::copy(kContent / "art", copy.Root() / "art", fs::copy_options::recursive);
    fs::create_directories(copy.Root() / "Prefabs2");
    fs::copy_file(RegistryFile(kContent), RegistryFile(copy.Root()));
    const MakeResult made = MakeTemplates(kContent / kDescription, copy.Root());
    ASSERT_TRUE(made.Errors.empty()) << made.Errors.front();
    EXPECT_GE(made.Made.size(), 40u);
    for (const MadeTemplate& t : made.Made) {
        const std::string file = t.ResourcePath + ".json";
        EXPECT_EQ(Read(copy.Root() / file), Read(kContent / file)) << file << " (" << t.Name << ")";
    }
    EXPECT_EQ(Read(RegistryFile(copy.Root())), Read(RegistryFile(kContent)));
}

class WitchHouseRoom : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ContentErrors errors;
        ASSERT_TRUE(library.LoadScene(world, kScene, &errors));
        EXPECT_TRUE(errors.Empty()) << errors.Text();
        world.Step(1.0f / 60);
    }
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> found;
        for (const auto& root : world.Roots()) root->GetComponentsInChildren(found);
        return found;
    }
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

TEST_F(WitchHouseRoom, StartsWithEveryObjectOnItsRecordedBase) {
    EXPECT_GE(All<MavuObject>().size(), 45u);
    EXPECT_EQ(CheckInitialAttachments(world), std::vector<std::string>{});
}

TEST_F(WitchHouseRoom, TheMagicDoorWaitsForTheThreeGemsEachInItsOwnHolder) {
    const std::vector<MagicDoor*> doors = All<MagicDoor>();
    ASSERT_EQ(doors.size(), 1u);
    const MagicDoor& door = *doors[0];
    EXPECT_FALSE(door.Opened);
    EXPECT_FALSE(door.AllFilled());
    EXPECT_TRUE(door.BaseBehind);
    EXPECT_EQ(door.openEffects.size(), 1u);
    ASSERT_EQ(door.baseControls.size(), 3u);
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
        for (size_t other = 0; other < 3; ++other) {
            EXPECT_EQ(door.baseControls[other]->CanbeSnapped(*find), other == k)
                << gems[k] << " in holder " << other;
        }
    }
}

TEST_F(WitchHouseRoom, ThePotionsBetweenThemChangeSkinSizeAndFace) {
    const std::vector<PotionControl*> potions = All<PotionControl>();
    EXPECT_EQ(potions.size(), 6u);
    std::set<std::string> effects;
    for (const PotionControl* p : potions) {
        const std::string name = p->GetNode().Name;
        EXPECT_TRUE(fs::exists(kContent / p->PouringSprite)) << name << ": " << p->PouringSprite;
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
        EXPECT_TRUE(any) << name << " does nothing";
    }
    EXPECT_EQ(effects.size(), 9u) << "every effect is in some potion";
}

}  // namespace
}  // namespace game
