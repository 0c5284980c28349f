// The dwarf house as shipped: every template builds with the numbers the registry gives it, and
// the shirt shows each of its looks.
#include <gtest/gtest.h>

#include <set>

#include "engine/content/content_library.h"
#include "engine/core/world.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/state_change_control.h"
#include "game/tools/prefab_registry.h"
#include "game/tools/prop_maker.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Holds the shipped content folder against the prefab registry, so a template and its registered
// numbers cannot drift apart unseen. Both tests read the registry through one helper and build the
// templates it lists into a fresh world. The first walks all entries and compares name, PrefabID
// and bases; the second builds the shirt alone and checks the picture paths of its looks.
const fs::path kContent = fs::path(TALETOWN_SOURCE_DIR) / "content";

// Load errors become non-fatal failures, so the calling test is marked failed but still runs on
// whatever entries were read.
PrefabRegistry Registry() {
    std::vector<std::string> errors;
    PrefabRegistry registry = PrefabRegistry::Load(RegistryFile(kContent), errors);
    for (const std::string& e : errors) ADD_FAILURE() << e;
    return registry;
}

TEST(DwarfHouseContent, EveryTemplateBuildsWithItsRegisteredNumbers) {
    engine::World world;
    engine::ContentLibrary library{engine::ResourcePaths(kContent)};
    // Shared across all templates, so a BaseID used by two different prefabs is caught as well as
    // one repeated inside a single prefab.
    std::set<int32_t> baseIds;
    for (const PrefabRegistry::Entry& entry : Registry().Entries()) {
        const std::string path = "Prefabs2/" + std::to_string(entry.PrefabID);
        engine::ContentErrors errors;
        engine::Node* root = library.Instantiate(world, path, nullptr, &errors);
        ASSERT_NE(root, nullptr) << path;
        EXPECT_TRUE(errors.Empty()) << errors.Text();
        EXPECT_EQ(root->Name, entry.Name);
        const MavuObject* object = root->GetComponent<MavuObject>();
        ASSERT_NE(object, nullptr) << path;
        EXPECT_EQ(object->MavuSave->PrefabID, entry.PrefabID);
        std::vector<BaseControl*> bases;
        root->GetComponentsInChildren(bases);
        for (const BaseControl* base : bases) {
            // The check runs one way: a built base must be registered under its entry, while a
            // registered base that the template lacks passes here.
            const bool registered =
                std::any_of(entry.Bases.begin(), entry.Bases.end(),
                            [&](const auto& b) { return b.second == base->BaseID; });
            EXPECT_TRUE(registered) << entry.Name << " base " << base->BaseID;
            EXPECT_TRUE(baseIds.insert(base->BaseID).second)
                << "BaseID " << base->BaseID << " twice";
        }
    }
    // Keeps the loop from passing on nothing: an empty registry would satisfy every check above.
    EXPECT_GE(baseIds.size(), 30u);
}

TEST(DwarfHouseContent, TheShirtShowsItsHeldFoldedAndHangingLooks) {
    const PrefabRegistry registry = Registry();
    // Asserted first because the path below dereferences the result of Find.
    ASSERT_NE(registry.Find("shirt"), nullptr);
    engine::World world;
    engine::ContentLibrary library{engine::ResourcePaths(kContent)};
    engine::Node* shirt =
        library.Instantiate(world, "Prefabs2/" + std::to_string(registry.Find("shirt")->PrefabID));
    ASSERT_NE(shirt, nullptr);
    const auto* looks = shirt->GetComponent<StateChangeControl>();
    ASSERT_NE(looks, nullptr);
    EXPECT_EQ(looks->SelectionSprite, "art/props/dwarfhouse/shirt_held.svg");
    EXPECT_EQ(looks->StackSprite, "art/props/dwarfhouse/shirt_folded.svg");
    EXPECT_EQ(looks->HangSprite, "art/props/dwarfhouse/shirt_hanging.svg");
}

}  // namespace
}  // namespace game
